#pragma once
#include "Scenes/ShopScene.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The kill trials' script, shared by the driver that plays it and the check that audits a save
// against it. Each dive catches the same treasures and one creature; the shop buys the next
// line step, capacity step, hook and boat in turn, each once the money pays for it, and hooks
// and boats in the order of their rows. So every committed state of a save is fixed by its
// progress: with k dives, each of the four catches was counted k times, and the money is k
// times a dive's value less all that the progress cost.
class ActionScript {
public:
    static constexpr const char* kFish = "AngelFishName";
    static constexpr const char* kTreasures[] = {"TitanicDoorName", "PoseidonsTridentName", "OvniName"};
    // Where a new save starts.
    static constexpr float kSeedLineLength = -75.0f;
    static constexpr int kSeedHookCapacity = 1;

    enum class Kind { Line, Capacity, Hook, Ship };
    struct Purchase {
        Kind kind;
        int id;  // the hook's or boat's row; 0 for the upgrades
        int price;
        std::string What() const {
            switch (kind) {
                case Kind::Line: return "line";
                case Kind::Capacity: return "capacity";
                case Kind::Hook: return "hook";
                case Kind::Ship: return "ship";
            }
            return "?";
        }
    };
    struct Progress {
        float lineLength = kSeedLineLength;
        int hookCapacity = kSeedHookCapacity;
        int hooksOwned = 1;  // rows 1 to this one are bought
        int shipsOwned = 1;
    };
    using Prices = std::map<int, int>;  // row id to price, as the shop charges it

    // The upgrades' prices as the shop works them out from what the player has.
    static int LineCost(float lineLength) {
        const int metres = static_cast<int>(-lineLength);
        const float multiplier = metres < 500 ? ShopScene::kLineLengthFormula : metres < 1000 ? 8.0f : 12.0f;
        return lineLength == 0.0f ? 500 : static_cast<int>(-lineLength * multiplier);
    }
    static int CapacityCost(int capacity) {
        const int multiplier = capacity < 40    ? ShopScene::kHookCapacityFormula
                               : capacity < 80  ? 300
                               : capacity < 150 ? 500
                                                : 1000;
        return capacity == 0 ? 200 : static_cast<int>(static_cast<float>(multiplier) * static_cast<float>(capacity));
    }

    // What the script buys next: the kinds still for sale take turns.
    static std::optional<Purchase> NextPurchase(const Progress& p, const Prices& hooks, const Prices& ships) {
        const auto next = NextPurchases(p, hooks, ships);
        if (next.empty()) return std::nullopt;
        const int bought =
            static_cast<int>((kSeedLineLength - p.lineLength) / static_cast<float>(-ShopScene::kLineStep)) +
            (p.hookCapacity - kSeedHookCapacity) / ShopScene::kHookCapacityStep + p.hooksOwned - 1 + p.shipsOwned - 1;
        return next[static_cast<std::size_t>(bought) % next.size()];
    }

    // What could be bought next, one of each kind still for sale.
    static std::vector<Purchase> NextPurchases(const Progress& p, const Prices& hooks, const Prices& ships) {
        std::vector<Purchase> next;
        if (ShopScene::kMaxLineLength >= -(p.lineLength + static_cast<float>(ShopScene::kLineStep)))
            next.push_back({Kind::Line, 0, LineCost(p.lineLength)});
        if (p.hookCapacity + ShopScene::kHookCapacityStep <= ShopScene::kMaxHookCapacity)
            next.push_back({Kind::Capacity, 0, CapacityCost(p.hookCapacity)});
        if (auto hook = hooks.find(p.hooksOwned + 1); hook != hooks.end())
            next.push_back({Kind::Hook, hook->first, hook->second});
        if (auto ship = ships.find(p.shipsOwned + 1); ship != ships.end())
            next.push_back({Kind::Ship, ship->first, ship->second});
        return next;
    }

    // All that the script paid to reach this progress; nothing when no run of it reaches it.
    static std::optional<long> Spent(const Progress& p, const Prices& hooks, const Prices& ships) {
        long spent = 0;
        float line = kSeedLineLength;
        for (; line > p.lineLength; line += static_cast<float>(ShopScene::kLineStep)) spent += LineCost(line);
        if (line != p.lineLength) return std::nullopt;
        int capacity = kSeedHookCapacity;
        for (; capacity < p.hookCapacity; capacity += ShopScene::kHookCapacityStep) spent += CapacityCost(capacity);
        if (capacity != p.hookCapacity) return std::nullopt;
        for (int id = 2; id <= p.hooksOwned; ++id) spent += hooks.at(id);
        for (int id = 2; id <= p.shipsOwned; ++id) spent += ships.at(id);
        return spent;
    }
};
