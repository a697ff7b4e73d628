#include "DAL/Repositories/EffectTypeRepository.h"

namespace Assets::Scripts::DAL::Repositories {

EffectTypeRepository& EffectTypeRepository::Instance() {
    // Made on first use under the runtime's lock; a construction that throws leaves none behind.
    static EffectTypeRepository instance;
    return instance;
}

EffectTypeRepository::EffectTypeRepository() : dbManager(DatabaseManager::Instance()) {}

std::shared_ptr<Models::EffectType> EffectTypeRepository::GetEffectById(std::int32_t effectTypeId) {
    auto rows = dbManager->ExecuteSelectQuery<Models::EffectType>(kById, {{"@effectTypeId", effectTypeId}});
    return rows.empty() ? nullptr : rows.front();
}

}  // namespace Assets::Scripts::DAL::Repositories
