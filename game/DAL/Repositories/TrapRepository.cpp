#include "DAL/Repositories/TrapRepository.h"

namespace Assets::Scripts::DAL::Repositories {

TrapRepository& TrapRepository::Instance() {
    // Made on first use under the runtime's lock; a construction that throws leaves none behind.
    static TrapRepository instance;
    return instance;
}

TrapRepository::TrapRepository() : dbManager(DatabaseManager::Instance()) {}

std::vector<std::shared_ptr<Models::Trap>> TrapRepository::GetTrapsByDepth(float hookDepth) {
    return dbManager->ExecuteSelectQuery<Models::Trap>(kByDepth, {{"@hookDepth", hookDepth}});
}

}  // namespace Assets::Scripts::DAL::Repositories
