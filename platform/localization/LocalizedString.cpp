#include "LocalizedString.h"

#include "LocalizationService.h"

std::string LocalizedString::GetLocalizedString() const {
    return LocalizationService::Instance().GetLocalizedString(table_, entry_);
}
