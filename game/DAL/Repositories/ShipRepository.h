#pragma once
#include "DAL/DatabaseManager.h"
#include "DAL/Models/Ships.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Assets::Scripts::DAL::Repositories {

// Every statement on table Ships: the boats on sale and which are owned.
class ShipRepository {
public:
    static ShipRepository& Instance();
    ShipRepository(const ShipRepository&) = delete;
    ShipRepository& operator=(const ShipRepository&) = delete;

    std::vector<std::shared_ptr<Models::Ships>> GetShips();
    void BuyShip(std::int32_t shipId);
    // Every ship unowned but the cheapest (lowest Id among equal prices).
    void SetShipsDefault();

private:
    ShipRepository();

    static constexpr const char* kAll = "SELECT * FROM Ships";
    static constexpr const char* kBuy = "UPDATE Ships SET IsBought = 1 WHERE Id = @shipId";
    static constexpr const char* kReset =
        "UPDATE Ships SET IsBought = 0 WHERE Id NOT IN (SELECT Id FROM Ships ORDER BY Price ASC, Id ASC LIMIT 1)";

    std::shared_ptr<DatabaseManager> dbManager;
};

}  // namespace Assets::Scripts::DAL::Repositories
