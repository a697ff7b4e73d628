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
    int selected = 0;
    const auto& locales = service->AvailableLocales();
    for (std::size_t i = 0; i < locales.size(); ++i) {
        names.push_back(locales[i].name);
        if (locales[i] == service->SelectedLocale()) selected = static_cast<int>(i);
    }
    if (!dropdown) co_return;
    dropdown->ClearOptions();
    dropdown->AddOptions(names);
    dropdown->SetValueWithoutNotify(selected);
    // Only now: the value shown first is not a choice of the player's.
    Ref<LanguageDropdown> self(this);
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
    _statisticsRepository->SetPreferredLanguage(index);
    if (LocalizationService* service = LocalizationService::TryInstance()) service->SetSelectedLocale(index);
}
