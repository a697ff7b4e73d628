#pragma once
#include "engine/base/CurrentInstance.h"
#include "engine/scene/EngineSystem.h"
#include "engine/scene/Event.h"
#include "localization/InitializationOperation.h"
#include "localization/Locale.h"
#include "localization/StringTable.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Locales, the selected one, and the string tables under <Resources>/Localization/<code>/<Table>.json.
// It is an engine system so that it lives as long as the application and finishes its start-up in
// a later frame; add one with Application::AddSystem<LocalizationService>().
class LocalizationService : public EngineSystem {
public:
    struct Options {
        // Where Localization/ lies; empty means the game's resources folder.
        std::filesystem::path resourcesFolder;
        std::vector<Locale> locales{{"en", "English"}, {"es", "Español"}};
        // The system's preferred languages; tests replace it.
        std::function<std::vector<std::string>()> preferredLanguages;
    };

    LocalizationService();
    explicit LocalizationService(Options options);

    // The service of the running application; throws when none was added.
    static LocalizationService& Instance();
    static LocalizationService* TryInstance() { return CurrentInstance<LocalizationService>::Get(); }

    const std::vector<Locale>& AvailableLocales() const { return locales_; }
    const Locale& SelectedLocale() const { return locales_[selected_]; }
    int SelectedLocaleIndex() const { return selected_; }
    // The locale chosen by itself at start-up, from the system's preferred languages: the one a
    // player with no stored choice starts in.
    int StartupLocaleIndex() const { return startup_; }
    // A locale we do not ship, or a position outside the list, is logged and changes nothing.
    void SetSelectedLocale(const Locale& locale);
    void SetSelectedLocale(int index);
    // Raised after the selection changed to another locale.
    Event<const Locale&> SelectedLocaleChanged;

    InitializationOperation Initialization() const { return initialization_; }

    // The text of the entry in the selected locale; an entry the table lacks gives a text containing
    // "No translation found for" with the key and the table.
    std::string GetLocalizedString(const std::string& table, const std::string& key);
    static std::string MissingEntryText(const std::string& table, const std::string& key);
    // The entry's text in the selected locale, or null where the table lacks it.
    const std::string* FindText(const std::string& table, const std::string& key);
    // The entry's text, or the fallback where there is no service or no such entry.
    static std::string TextOr(const std::string& table, const std::string& key, const std::string& fallback);

    // Read on first use and kept; a missing or broken file reads as an empty table.
    const StringTable& Table(const std::string& localeCode, const std::string& table);
    std::filesystem::path TableFile(const std::string& localeCode, const std::string& table) const;

    void PollInput() override;

private:
    void PreloadSelectedLocale();

    std::filesystem::path folder_;
    std::vector<Locale> locales_;
    int selected_ = 0;
    int startup_ = 0;
    InitializationOperation initialization_;
    std::int64_t startFrame_ = 0;
    std::map<std::pair<std::string, std::string>, StringTable> tables_;
    CurrentInstance<LocalizationService> current_{this};
};
