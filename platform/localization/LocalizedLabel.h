#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"
#include "localization/Locale.h"
#include "localization/LocalizedString.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>

class LocalizationService;
class Text;

// Keeps a label's text in the selected language: with both a table and an entry set it writes the
// entry's text at once, and again whenever the language changes (while enabled; it catches up
// when enabled again). Setting either to nothing ("") stops the writing and leaves the text as it is.
class LocalizedLabel : public Behaviour {
public:
    // The label written; the Text on this object when unset.
    Ref<Text> target;
    // Turns the delivered text into what the label shows (a price after a name, say); unset, the
    // text is shown as it is.
    std::function<std::string(const std::string&)> format;

    const std::string& table() const { return reference_.table(); }
    const std::string& entry() const { return reference_.entry(); }
    const LocalizedString& reference() const { return reference_; }
    void SetTable(std::string table);
    void SetEntry(std::string entry);

    // Writes the entry's text now, if both parts are set.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Text* Label() const;
    void Unsubscribe();

    LocalizedString reference_;
    LocalizationService* subscribedTo_ = nullptr;
    Event<const Locale&>::ListenerId subscription_ = 0;
};
