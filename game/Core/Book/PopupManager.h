#pragma once
#include "DAL/Models/IMapable.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

// The book's one detail popup: picture, name, description, price, catch count and depth range of
// a caught creature or treasure.
class PopupManager : public Behaviour {
public:
    // The popup the rows open; the latest one created wins, and it reads empty once destroyed.
    static inline Ref<PopupManager> Instance;

    // Scene settings.
    Ref<GameObject> popupPanel;
    Ref<Text> popupTitle;
    Ref<Text> popupDescription;
    Ref<Text> popupPrice;
    Ref<Text> popupCaught;
    Ref<Text> popupMinDepth;
    Ref<Text> popupMaxDepth;
    Ref<Image> popupImage;

    void OnCreate() override;

    // Fills the popup from a creature or a treasure record and shows it; any other data shows it
    // with the texts it had.
    void ShowPopup(const std::shared_ptr<Assets::Scripts::DAL::Models::IMapable>& data);
    // Bound to the popup's close button.
    void ClosePopup();

private:
    // Either kind of record, with its string table, picture folder and catch count.
    template <typename Record>
    void Fill(const Record& record, const std::string& table, const std::string& folder, int count);
};
