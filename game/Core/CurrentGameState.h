#pragma once
#include "DAL/Models/EffectType.h"
#include "DAL/Models/Fish.h"
#include "DAL/Models/Trap.h"
#include "DAL/Models/Treasure.h"
#include "engine/scene/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Assets::Scripts::Core {

// The state of the one running dive: its catch, the active trap effects, its money and limits,
// and the accounting that turns the catch into stored money and catch counts.
class CurrentGameState {
public:
    using EffectsChangedHandler = std::function<void()>;

    // The lists hold the very records the scene objects carry, so entries are told apart by identity.
    static inline std::vector<std::shared_ptr<DAL::Models::Fish>> fishesCaugth;
    static inline std::vector<std::shared_ptr<DAL::Models::Treasure>> treasuresCaugth;
    static inline std::vector<std::shared_ptr<DAL::Models::Trap>> trapsCaugth;
    static inline std::vector<std::shared_ptr<DAL::Models::EffectType>> activeEffectsType;
    // Raised after activeEffectsType changed and when the dive state is reset.
    static inline Event<> OnEffectsChanged;
    static inline float obtainedMoney = 0.0f;
    static inline std::int32_t maxFishCount = 3;
    static inline float maxLineLength = -75.0f;
    static inline std::int32_t maxTrapCount = 3;

    static void SetMaxInfo();
    static void AddFish(const std::shared_ptr<DAL::Models::Fish>& fish);
    static void AddTreasure(const std::shared_ptr<DAL::Models::Treasure>& treasure);
    static void RemoveLastFish();
    static float GetCoinsAmount();
    static void UpdateFishCount();
    static void UpdateTreasureCount();
    static void ResetStateValues();
    static void AddTrap(const std::shared_ptr<DAL::Models::Trap>& trap);
    static void AddEffectType(const std::shared_ptr<DAL::Models::EffectType>& effectType);
    static void RemoveEffectTypeById(std::int32_t id);
    static void RemoveTrapById(std::int32_t id);
    static void EndGame();

    // Back to the state of a fresh program start, limits included (tests and whole-game runs).
    static void ResetToProgramStart();

private:
    static void RaiseEffectsChanged();
    // True (and logged) when a catch arrives without its record.
    static bool RejectsMissingRecord(const void* record, const char* kind);
};

}  // namespace Assets::Scripts::Core
