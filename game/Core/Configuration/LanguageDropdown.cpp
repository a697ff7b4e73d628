/*
 * Fills the dropdown with the locale names once localization has started, marks the locale in use,
 * then turns each later choice into a stored index and a locale switch. A list position is used
 * directly as a locale index, so the names must stay in the order of AvailableLocales.
 */
#include "Core/Configuration/LanguageDropdown.h"

#include "localization/LocalizationService.h"

#include <string>
#include <vector>

using Assets::Scripts::DAL::Repositories::StatisticsRepository;

void LanguageDropdown::OnCreate() { _statisticsRepository = &StatisticsRepository::Instance(); }

void LanguageDropdown::Start() { StartRoutine(FillWhenReady()); }

Routine LanguageDropdown::FillWhenReady() {
    LocalizationService* service = LocalizationService::TryInstance();
    if (!service) co_return;
    co_await service->Initialization();
    std::vector<std::string> names;
    for (const auto& locale : service->AvailableLocales()) names.push_back(locale.name);
    // Tested after the wait, since the dropdown may have gone while the routine was suspended.
    if (!dropdown) co_return;
    dropdown->ClearOptions();
    dropdown->AddOptions(names);
    ShowSelectedLocale();
    // Only now: the value shown first is not a choice of the player's.
    Ref<LanguageDropdown> self(this);
    // The handle reads empty once this component is destroyed, so a late change event does
    // nothing.
    dropdown->onValueChanged.AddListener([self](int index) {
        if (self) self->LocaleSelected(index);
    });
}

void LanguageDropdown::ShowSelectedLocale() {
    LocalizationService* service = LocalizationService::TryInstance();
    if (!service || !dropdown || dropdown->options().empty()) return;
    dropdown->SetValueWithoutNotify(service->SelectedLocaleIndex());
}

void LanguageDropdown::LocaleSelected(int index) {
    // Stored even when there is no service to switch.
    _statisticsRepository->SetPreferredLanguage(index);
    if (LocalizationService* service = LocalizationService::TryInstance()) service->SetSelectedLocale(index);
}
