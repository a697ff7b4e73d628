#pragma once
#include "DAL/DatabaseManager.h"
#include "DAL/Models/Hooks.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Assets::Scripts::DAL::Repositories {

// Every statement on table Hooks: the hooks on sale and which are owned.
class HookRepository {
public:
    static HookRepository& Instance();
    HookRepository(const HookRepository&) = delete;
    HookRepository& operator=(const HookRepository&) = delete;

    std::vector<std::shared_ptr<Models::Hook>> GetHooks();
    void BuyHook(std::int32_t hookId);
    // The empty text when no hook has that id.
    std::string GetHookImageById(std::int32_t id);
    // Every hook unowned but the cheapest (lowest Id among equal prices).
    void SetDefaultHooks();

private:
    HookRepository();

    static constexpr const char* kAll = "SELECT * FROM Hooks";
    static constexpr const char* kBuy = "UPDATE Hooks SET IsBought = 1 WHERE Id = @hookId";
    static constexpr const char* kById = "SELECT * FROM Hooks WHERE ID = @id";
    static constexpr const char* kReset =
        "UPDATE Hooks SET IsBought = 0 WHERE Id NOT IN (SELECT Id FROM Hooks ORDER BY Price ASC, Id ASC LIMIT 1)";

    std::shared_ptr<DatabaseManager> dbManager;
};

}  // namespace Assets::Scripts::DAL::Repositories
