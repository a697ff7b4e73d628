/*
 * Resolves through the running service, and throws when there is none.
 */
#include "localization/LocalizedString.h"

#include "localization/LocalizationService.h"

std::string LocalizedString::GetLocalizedString() const {
    return LocalizationService::Instance().GetLocalizedString(table_, entry_);
}
