#include "DAL/Repositories/ShipRepository.h"

namespace Assets::Scripts::DAL::Repositories {

ShipRepository& ShipRepository::Instance() {
    // Made on first use under the runtime's lock; a construction that throws leaves none behind.
    static ShipRepository instance;
    return instance;
}

ShipRepository::ShipRepository() : dbManager(DatabaseManager::Instance()) {}

std::vector<std::shared_ptr<Models::Ships>> ShipRepository::GetShips() {
    return dbManager->ExecuteSelectQuery<Models::Ships>(kAll);
}

void ShipRepository::BuyShip(std::int32_t shipId) { dbManager->ExecuteQuery(kBuy, {{"@shipId", shipId}}); }

void ShipRepository::SetShipsDefault() { dbManager->ExecuteQuery(kReset); }

}  // namespace Assets::Scripts::DAL::Repositories
