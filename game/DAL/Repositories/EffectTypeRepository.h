#pragma once
#include "DAL/DatabaseManager.h"
#include "DAL/Models/EffectType.h"

#include <cstdint>
#include <memory>

namespace Assets::Scripts::DAL::Repositories {

// The statement on table EffectType: the kind of an effect, with its icon.
class EffectTypeRepository {
public:
    static EffectTypeRepository& Instance();
    EffectTypeRepository(const EffectTypeRepository&) = delete;
    EffectTypeRepository& operator=(const EffectTypeRepository&) = delete;

    // Empty when no row has that id.
    std::shared_ptr<Models::EffectType> GetEffectById(std::int32_t effectTypeId);

private:
    EffectTypeRepository();

    static constexpr const char* kById = "SELECT * FROM EffectType WHERE Id = @effectTypeId";

    std::shared_ptr<DatabaseManager> dbManager;
};

}  // namespace Assets::Scripts::DAL::Repositories
