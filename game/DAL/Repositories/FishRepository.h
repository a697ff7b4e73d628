#pragma once
#include "DAL/DatabaseManager.h"
#include "DAL/Models/Fish.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Assets::Scripts::DAL::Repositories {

// Every statement on table Fish: creatures by depth, the book's list, and the catch records.
class FishRepository {
public:
    static FishRepository& Instance();
    FishRepository(const FishRepository&) = delete;
    FishRepository& operator=(const FishRepository&) = delete;

    // Rows whose band [MinDepth, MaxDepth] holds the depth (positive metres below the surface).
    std::vector<std::shared_ptr<Models::Fish>> GetFishByDepth(float hookDepth);
    std::vector<std::shared_ptr<Models::Fish>> GetFishCaught();
    std::vector<std::shared_ptr<Models::Fish>> GetFishes();
    void UpdateFishCount(std::int32_t fishId, std::int32_t caught);
    void UpdateWasCaught(std::int32_t fishId);
    void SetDefaultFish();

private:
    FishRepository();

    static constexpr const char* kByDepth =
        "SELECT * FROM Fish WHERE MinDepth <= @hookDepth AND MaxDepth >= @hookDepth";
    static constexpr const char* kCaught = "SELECT * FROM Fish WHERE 1 = 1 AND WasCaught = 1 ORDER BY MinDepth";
    static constexpr const char* kAll = "SELECT * FROM Fish WHERE 1 = 1 ORDER BY MinDepth";
    static constexpr const char* kAddCount = "UPDATE Fish SET FishCount = FishCount + @caught WHERE Id = @fishId";
    static constexpr const char* kSetCaught = "UPDATE Fish SET WasCaught = @wasCaught WHERE Id = @fishId";
    static constexpr const char* kReset = "UPDATE Fish SET WasCaught = false, FishCount = 0";

    std::shared_ptr<DatabaseManager> dbManager;
};

}  // namespace Assets::Scripts::DAL::Repositories
