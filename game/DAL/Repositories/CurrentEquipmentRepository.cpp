/*
 * Passes fixed SQL to the shared database manager and keeps no value of its own, so a getter asks
 * the database again at every call; reads and updates meet on the same row as long as the table
 * holds just one.
 */
#include "DAL/Repositories/CurrentEquipmentRepository.h"

namespace Assets::Scripts::DAL::Repositories {

CurrentEquipmentRepository& CurrentEquipmentRepository::Instance() {
    // Made on first use under the runtime's lock; a construction that throws leaves none behind.
    static CurrentEquipmentRepository instance;
    return instance;
}

CurrentEquipmentRepository::CurrentEquipmentRepository() : dbManager(DatabaseManager::Instance()) {}

float CurrentEquipmentRepository::GetLineLength() { return dbManager->ExecuteScalarQuery<float>(kLineLength); }

std::int32_t CurrentEquipmentRepository::GetHookCapacity() {
    return dbManager->ExecuteScalarQuery<std::int32_t>(kHookCapacity);
}

std::int32_t CurrentEquipmentRepository::GetShipId() { return dbManager->ExecuteScalarQuery<std::int32_t>(kShipId); }
std::int32_t CurrentEquipmentRepository::GetHookId() { return dbManager->ExecuteScalarQuery<std::int32_t>(kHookId); }

void CurrentEquipmentRepository::UpdateLineLength(float newLineLength) {
    // Heights count down from 0, so 75 and -75 both end up as -75, and 0 stays 0; callers may pass
    // either sign.
    const float stored = newLineLength > 0 ? -newLineLength : newLineLength;
    dbManager->ExecuteQuery(kSetLineLength, {{"@newLineLength", stored}});
}

void CurrentEquipmentRepository::UpdateHookCapacity(std::int32_t newHookCapacity) {
    dbManager->ExecuteQuery(kSetHookCapacity, {{"@newHookCapacity", newHookCapacity}});
}

// Changes only the hook in use; ownership is kept in table Hooks and is not looked at here.
void CurrentEquipmentRepository::UpdateHookSelected(std::int32_t hookId) {
    dbManager->ExecuteQuery(kSetHook, {{"@hookId", hookId}});
}

void CurrentEquipmentRepository::UpdateShipSelected(std::int32_t shipId) {
    dbManager->ExecuteQuery(kSetShip, {{"@shipId", shipId}});
}

void CurrentEquipmentRepository::SetDefaultCurrentEquipment() { dbManager->ExecuteQuery(kReset); }

}  // namespace Assets::Scripts::DAL::Repositories
