#pragma once
#include "DAL/DatabaseManager.h"

#include <cstdint>
#include <memory>

namespace Assets::Scripts::DAL::Repositories {

// Every statement on table CurrentEquipment: hook and ship in use, line length, hook capacity.
// Reads take the row with the smallest Id, writes change the row with the largest.
class CurrentEquipmentRepository {
public:
    static CurrentEquipmentRepository& Instance();
    CurrentEquipmentRepository(const CurrentEquipmentRepository&) = delete;
    CurrentEquipmentRepository& operator=(const CurrentEquipmentRepository&) = delete;

    // Each gives 0 when there is no row or the value is NULL.
    float GetLineLength();
    std::int32_t GetHookCapacity();
    std::int32_t GetShipId();
    std::int32_t GetHookId();

    // Stored as a negative height: a length above 0 is negated.
    void UpdateLineLength(float newLineLength);
    void UpdateHookCapacity(std::int32_t newHookCapacity);
    void UpdateHookSelected(std::int32_t hookId);
    void UpdateShipSelected(std::int32_t shipId);
    // Cheapest ship and hook, capacity 1, line length -75.
    void SetDefaultCurrentEquipment();

private:
    CurrentEquipmentRepository();

    static constexpr const char* kLineLength = "SELECT LineLength FROM CurrentEquipment ORDER BY Id LIMIT 1";
    static constexpr const char* kHookCapacity = "SELECT HookCapacity FROM CurrentEquipment ORDER BY Id LIMIT 1";
    static constexpr const char* kShipId = "SELECT ShipId FROM CurrentEquipment ORDER BY Id LIMIT 1";
    static constexpr const char* kHookId = "SELECT HookId FROM CurrentEquipment ORDER BY Id LIMIT 1";
    static constexpr const char* kSetLineLength =
        "UPDATE CurrentEquipment SET LineLength = @newLineLength WHERE Id = (SELECT MAX(Id) FROM CurrentEquipment)";
    static constexpr const char* kSetHookCapacity =
        "UPDATE CurrentEquipment SET HookCapacity = @newHookCapacity WHERE Id = (SELECT MAX(Id) FROM CurrentEquipment)";
    static constexpr const char* kSetHook =
        "UPDATE CurrentEquipment SET HookId = @hookId WHERE Id = (SELECT MAX(Id) FROM CurrentEquipment)";
    static constexpr const char* kSetShip =
        "UPDATE CurrentEquipment SET ShipId = @shipId WHERE Id = (SELECT MAX(Id) FROM CurrentEquipment)";
    static constexpr const char* kReset =
        "UPDATE CurrentEquipment SET ShipId = (SELECT Id FROM Ships ORDER BY Price ASC LIMIT 1), "
        "HookId = (SELECT Id FROM Hooks ORDER BY Price ASC LIMIT 1), HookCapacity = 1, LineLength = -75 "
        "WHERE Id = (SELECT MAX(Id) FROM CurrentEquipment)";

    std::shared_ptr<DatabaseManager> dbManager;
};

}  // namespace Assets::Scripts::DAL::Repositories
