#include "DAL/Repositories/HookRepository.h"

namespace Assets::Scripts::DAL::Repositories {

HookRepository& HookRepository::Instance() {
    // Made on first use under the runtime's lock; a construction that throws leaves none behind.
    static HookRepository instance;
    return instance;
}

HookRepository::HookRepository() : dbManager(DatabaseManager::Instance()) {}

std::vector<std::shared_ptr<Models::Hook>> HookRepository::GetHooks() {
    return dbManager->ExecuteSelectQuery<Models::Hook>(kAll);
}

void HookRepository::BuyHook(std::int32_t hookId) { dbManager->ExecuteQuery(kBuy, {{"@hookId", hookId}}); }

std::string HookRepository::GetHookImageById(std::int32_t id) {
    auto rows = dbManager->ExecuteSelectQuery<Models::Hook>(kById, {{"@id", id}});
    return rows.empty() ? std::string() : rows.front()->Image;
}

void HookRepository::SetDefaultHooks() { dbManager->ExecuteQuery(kReset); }

}  // namespace Assets::Scripts::DAL::Repositories
