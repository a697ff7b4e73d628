/*
 * Opens a save database left by a killed game run and decides whether it shows a state the script
 * could have reached between two actions. One static call fills a result object: SQLite's
 * integrity check comes first and ends the audit if it fails, then the catches give the number of
 * dives, the hooks, ships and equipment give the money spent, and both together must explain the
 * player's money. Each mismatch is added to one text, and the save counts as consistent only if
 * that text stays empty. A database error is turned into a finding as well.
 */
#pragma once
#include "trials/ActionScript.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>

// What a save killed by the trials holds, checked against the script: SQLite's integrity check,
// and whether its counts, flags, equipment and money are those of a state between two actions.
class SaveAudit {
public:
    // Stays true when a later query throws, so a sound file that lacks a table reads as intact but
    // not consistent.
    bool intact = false;      // integrity check "ok"
    bool consistent = false;  // a state between two actions
    std::string why;          // what is wrong, when something is
    long dives = 0;
    long spent = 0;

    static SaveAudit Of(const std::string& path) {
        SaveAudit audit;
        try {
            // Read-write, so a journal left by the kill is rolled back as the next run would.
            SQLite::Database db(path, SQLite::OPEN_READWRITE);
            // Only the first row of the check is read, so a damaged file is reported by its first
            // problem.
            const std::string integrity = db.execAndGet("PRAGMA integrity_check").getString();
            if (integrity != "ok") {
                audit.why = "integrity check: " + integrity;
                return audit;
            }
            audit.intact = true;
            std::ostringstream why;

            std::map<std::string, std::pair<long, bool>> catches;  // name to (count, caught flag)
            long otherCatches = 0;
            SQLite::Statement fish(db, "SELECT Name, FishCount, WasCaught FROM Fish");
            while (fish.executeStep()) {
                const std::string name = fish.getColumn(0).getString();
                if (name == ActionScript::kFish)
                    catches[name] = {fish.getColumn(1).getInt64(), fish.getColumn(2).getInt() != 0};
                else otherCatches += fish.getColumn(1).getInt64() + fish.getColumn(2).getInt();
            }
            SQLite::Statement treasures(db, "SELECT Name, TreasureCount, WasCaught FROM Treasure");
            while (treasures.executeStep()) {
                const std::string name = treasures.getColumn(0).getString();
                bool scripted = false;
                for (const char* t : ActionScript::kTreasures) scripted = scripted || name == t;
                if (scripted) catches[name] = {treasures.getColumn(1).getInt64(), treasures.getColumn(2).getInt() != 0};
                else otherCatches += treasures.getColumn(1).getInt64() + treasures.getColumn(2).getInt();
            }
            // Must come before the lookup by name below: operator[] would add a missing fish with
            // a count of 0 and hide the gap.
            if (catches.size() != 4) why << "scripted catches missing; ";
            if (otherCatches != 0) why << "unscripted catches; ";
            audit.dives = catches[ActionScript::kFish].first;
            // A dive catches each scripted thing once: after 3 dives every count is 3 and every
            // flag is set, after 0 dives no flag may be set.
            for (const auto& [name, c] : catches) {
                if (c.first != audit.dives)
                    why << name << " counted " << c.first << " times in " << audit.dives << " dives; ";
                if (c.second != (audit.dives > 0)) why << name << " caught flag " << c.second << "; ";
            }

            long diveValue = 0;
            SQLite::Statement values(db, "SELECT Price FROM Fish WHERE Name = @n");
            values.bind("@n", ActionScript::kFish);
            // Each price is cut to a whole number before it is added, so 12.5 and 7.5 make 19, not
            // 20.
            if (values.executeStep()) diveValue += static_cast<long>(values.getColumn(0).getDouble());
            for (const char* t : ActionScript::kTreasures) {
                SQLite::Statement price(db, "SELECT Price FROM Treasure WHERE Name = @n");
                price.bind("@n", t);
                if (price.executeStep()) diveValue += static_cast<long>(price.getColumn(0).getDouble());
            }

            ActionScript::Progress progress;
            ActionScript::Prices hooks, ships;
            // Fills the price list and finds the last bought Id. Rows bought as yes, yes, no give
            // 2; yes, no, yes give 3 and a complaint, since a later row was bought after a gap.
            auto owned = [&](const char* table, ActionScript::Prices& prices, int& upTo) {
                bool gap = false;
                upTo = 0;
                SQLite::Statement rows(db, std::string("SELECT Id, Price, IsBought FROM ") + table + " ORDER BY Id");
                while (rows.executeStep()) {
                    const int id = rows.getColumn(0).getInt();
                    prices[id] = static_cast<int>(rows.getColumn(1).getDouble());
                    const bool bought = rows.getColumn(2).getInt() != 0;
                    if (bought && gap) why << table << " bought out of order; ";
                    if (bought) upTo = id;
                    else gap = true;
                }
            };
            owned("Hooks", hooks, progress.hooksOwned);
            owned("Ships", ships, progress.shipsOwned);
            SQLite::Statement equipment(
                db, "SELECT HookId, ShipId, LineLength, HookCapacity FROM CurrentEquipment WHERE Id = 1");
            if (!equipment.executeStep()) {
                why << "no equipment row; ";
            } else {
                progress.lineLength = static_cast<float>(equipment.getColumn(2).getDouble());
                progress.hookCapacity = equipment.getColumn(3).getInt();
                // Each purchase selects what it bought, and the script buys in the rows' order.
                if (equipment.getColumn(0).getInt() != progress.hooksOwned)
                    why << "selected hook is not the last bought; ";
                if (equipment.getColumn(1).getInt() != progress.shipsOwned)
                    why << "selected boat is not the last bought; ";
            }
            const auto spent = ActionScript::Spent(progress, hooks, ships);
            if (!spent) why << "equipment off the upgrade steps; ";
            // With no valid sum the audit goes on with 0 spent, so the money check below still
            // runs and may add a second finding.
            audit.spent = spent.value_or(0);
            const double money = db.execAndGet("SELECT UserMoney FROM Statistics WHERE Id = 1").getDouble();
            // For example, 3 dives worth 250 each less 400 spent must leave exactly 350.
            const double expected = static_cast<double>(audit.dives * diveValue - audit.spent);
            if (money != expected)
                why << "money " << money << " but " << audit.dives << " dives less " << audit.spent << " spent make "
                    << expected << "; ";
            audit.why = why.str();
            audit.consistent = audit.why.empty();
        } catch (const std::exception& e) {
            // Replaces the findings gathered so far, which live in the local stream; consistent is
            // still false here.
            audit.why = std::string("unreadable: ") + e.what();
        }
        return audit;
    }
};
