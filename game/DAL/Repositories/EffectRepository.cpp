#include "DAL/Repositories/EffectRepository.h"

namespace Assets::Scripts::DAL::Repositories {

EffectRepository& EffectRepository::Instance() {
    // Made on first use under the runtime's lock; a construction that throws leaves none behind.
    static EffectRepository instance;
    return instance;
}

EffectRepository::EffectRepository() : dbManager(DatabaseManager::Instance()) {}

std::shared_ptr<Models::Effect> EffectRepository::GetEffectById(std::int32_t effectId) {
    auto rows = dbManager->ExecuteSelectQuery<Models::Effect>(kById, {{"@effectId", effectId}});
    return rows.empty() ? nullptr : rows.front();
}

std::vector<std::shared_ptr<Models::Effect>> EffectRepository::GetAllEffects() {
    return dbManager->ExecuteSelectQuery<Models::Effect>(kAll);
}

}  // namespace Assets::Scripts::DAL::Repositories
