#pragma once
#include "DAL/DatabaseManager.h"
#include "DAL/Models/Effect.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Assets::Scripts::DAL::Repositories {

// Statements on table Effect: the effect a trap starts.
class EffectRepository {
public:
    static EffectRepository& Instance();
    EffectRepository(const EffectRepository&) = delete;
    EffectRepository& operator=(const EffectRepository&) = delete;

    // Empty when no row has that id.
    std::shared_ptr<Models::Effect> GetEffectById(std::int32_t effectId);
    std::vector<std::shared_ptr<Models::Effect>> GetAllEffects();

private:
    EffectRepository();

    static constexpr const char* kById = "SELECT * FROM Effect WHERE Id = @effectId";
    static constexpr const char* kAll = "SELECT * FROM Effect";

    std::shared_ptr<DatabaseManager> dbManager;
};

}  // namespace Assets::Scripts::DAL::Repositories
