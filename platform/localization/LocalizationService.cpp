/*
 * Picks a locale at construction and answers text lookups from string tables that are read once
 * and kept. GetLocalizedString and TextOr both go through FindText to Table, always in the
 * currently selected locale, and differ in what they give for a lacking entry. PollInput ends the
 * start-up by loading the selected locale's tables and then completing the operation. Lookups made
 * earlier work too, because Table loads on demand.
 */
#include "localization/LocalizationService.h"

#include "engine/base/Environment.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "localization/PreferredLocales.h"
#include "engine/base/Time.h"

#include <SDL.h>
#include <stdexcept>
#include <system_error>

namespace {
std::filesystem::path DefaultResourcesFolder() {
    // The override is taken as it stands, with no "Resources" appended.
    if (auto overridden = Environment::Get(Resources::kOverrideVariable)) return *overridden;
    std::filesystem::path base;
    if (char* path = SDL_GetBasePath()) {
        base = path;
        SDL_free(path);
    }
    // When SDL gives no base path this is the relative path "Resources", resolved against the
    // working directory.
    return base / "Resources";
}
}  // namespace

LocalizationService::LocalizationService() : LocalizationService(Options{}) {}

LocalizationService::LocalizationService(Options options)
    : folder_(options.resourcesFolder.empty() ? DefaultResourcesFolder() : options.resourcesFolder),
      locales_(std::move(options.locales)),
      startFrame_(Time::frameCount) {
    // SelectedLocale indexes the list unchecked, so at least one locale must exist before a
    // position is chosen.
    if (locales_.empty()) throw std::invalid_argument("the localisation service needs at least one locale");
    auto preferred = options.preferredLanguages ? options.preferredLanguages() : PreferredLocales::FromSystem();
    int chosen = PreferredLocales::Choose(preferred, locales_);
    // English is the first locale; it stands in when the system asks for none of ours.
    selected_ = startup_ = chosen >= 0 ? chosen : 0;
}

LocalizationService& LocalizationService::Instance() {
    auto* service = TryInstance();
    if (!service) throw std::logic_error("no localisation service: add a LocalizationService to the Application");
    return *service;
}

void LocalizationService::SetSelectedLocale(const Locale& locale) {
    for (std::size_t i = 0; i < locales_.size(); ++i)
        if (locales_[i].code == locale.code) {
            SetSelectedLocale(static_cast<int>(i));
            return;
        }
    Log::Error("Unknown locale \"" + locale.code + "\": the language stays " + SelectedLocale().name);
}

void LocalizationService::SetSelectedLocale(int index) {
    if (index < 0 || index >= static_cast<int>(locales_.size())) {
        Log::Error("No locale at position " + std::to_string(index) + ": the language stays " + SelectedLocale().name);
        return;
    }
    // Choosing the current locale again raises no event, so listeners do no needless work.
    if (index == selected_) return;
    // The selection changes before the event, because listeners read their new texts through this
    // service.
    selected_ = index;
    SelectedLocaleChanged.Invoke(SelectedLocale());
}

std::string LocalizationService::MissingEntryText(const std::string& table, const std::string& key) {
    return "No translation found for '" + key + "' in " + table;
}

std::string LocalizationService::GetLocalizedString(const std::string& table, const std::string& key) {
    if (const std::string* text = FindText(table, key)) return *text;
    return MissingEntryText(table, key);
}

// The pointer leads into the kept table, so it stays valid when other tables load or the language
// changes, but not beyond the service's life.
const std::string* LocalizationService::FindText(const std::string& table, const std::string& key) {
    return Table(SelectedLocale().code, table).Find(key);
}

std::string LocalizationService::TextOr(const std::string& table, const std::string& key, const std::string& fallback) {
    LocalizationService* service = TryInstance();
    const std::string* text = service ? service->FindText(table, key) : nullptr;
    return text ? *text : fallback;
}

std::filesystem::path LocalizationService::TableFile(const std::string& localeCode, const std::string& table) const {
    return folder_ / "Localization" / localeCode / (table + ".json");
}

const StringTable& LocalizationService::Table(const std::string& localeCode, const std::string& table) {
    auto key = std::make_pair(localeCode, table);
    auto it = tables_.find(key);
    // A failed load is kept as an empty table too, so a missing file is logged once rather than at
    // each lookup.
    if (it == tables_.end()) it = tables_.emplace(key, StringTable::Load(TableFile(localeCode, table))).first;
    return it->second;
}

void LocalizationService::PreloadSelectedLocale() {
    // Reading every table now brings broken files to the log at start, not at first use.
    std::error_code error;
    auto dir = folder_ / "Localization" / SelectedLocale().code;
    for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".json") Table(SelectedLocale().code, it->path().stem().string());
    // A locale without a folder is passed over here; its tables are reported when first asked for.
    if (error && error != std::errc::no_such_file_or_directory)
        Log::Error("String tables in " + dir.string() + " could not be listed: " + error.message());
}

void LocalizationService::PollInput() {
    // A service built in frame 10 completes in frame 11 at the earliest, and later polls return
    // here.
    if (initialization_.IsDone() || Time::frameCount <= startFrame_) return;
    // Loading comes before completion, so a routine that waited finds the tables already in
    // memory.
    PreloadSelectedLocale();
    initialization_.Complete();
}
