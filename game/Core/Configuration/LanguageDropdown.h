#pragma once
#include "DAL/Repositories/StatisticsRepository.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Dropdown.h"

// The language list: the service's locales with the one in use marked; a choice is stored by its
// position and selected at once.
class LanguageDropdown : public Behaviour {
public:
    Assets::Scripts::DAL::Repositories::StatisticsRepository* _statisticsRepository = nullptr;
    // Scene setting.
    Ref<Dropdown> dropdown;

    void OnCreate() override;
    void Start() override;
    void LocaleSelected(int index);
    // Marks the locale in use now, quietly (once the list is filled).
    void ShowSelectedLocale();

private:
    Routine FillWhenReady();
};
