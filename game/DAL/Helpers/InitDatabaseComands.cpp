/*
 * Joins the SQL texts into one script, once per process on the first call, and hands it out by
 * reference.
 */
#include "DAL/Helpers/InitDatabaseComands.h"

namespace Assets::Scripts::DAL::Helpers {

const std::string& InitDatabaseComands::RebuildBatch() {
    // Two char pointers cannot be added, so the sum starts from a std::string.
    static const std::string batch = std::string(DropTables) + CreateDatabase + InsertFishes + InsertEffectType +
                                     InsertEffect + InsertTraps + InsertShips + InsertStatistics + InsertHooks +
                                     InsertTreasures + InsertCurrentEquipment;
    return batch;
}

}  // namespace Assets::Scripts::DAL::Helpers
