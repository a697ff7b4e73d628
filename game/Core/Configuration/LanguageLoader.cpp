/*
 * Restores the stored language in stages: it waits for the database, reads the index, waits for
 * the localization service and selects the locale if the index fits.
 */
#include "Core/Configuration/LanguageLoader.h"

#include "DAL/DatabaseManager.h"
#include "localization/LocalizationService.h"

using Assets::Scripts::DAL::Repositories::StatisticsRepository;

void LanguageLoader::Start() { StartRoutine(LoadWhenReady()); }

Routine LanguageLoader::LoadWhenReady() {
    while (!(DatabaseManager::Instance() && DatabaseManager::IsInitialized())) co_await NextFrame{};
    _statisticsRepository = &StatisticsRepository::Instance();
    const int index = _statisticsRepository->GetPreferredLanguage();
    LocalizationService* service = LocalizationService::TryInstance();
    if (!service) co_return;
    // The count is only certain once the service has started: test it then.
    co_await service->Initialization();
    // With three locales 0 to 2 pass; -1 or 3 leaves the current locale alone.
    if (index >= 0 && index < static_cast<int>(service->AvailableLocales().size())) co_await SetLanguageOnStart(index);
}

Routine LanguageLoader::SetLanguageOnStart(int index) {
    LocalizationService* service = LocalizationService::TryInstance();
    if (!service) co_return;
    // Waits for itself, because this public method can also be called without LoadWhenReady.
    co_await service->Initialization();
    service->SetSelectedLocale(index);
}
