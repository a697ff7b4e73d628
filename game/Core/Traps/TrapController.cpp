// Placeholder bodies until the effects land.
#include "Core/Traps/TrapController.h"
void TrapController::Update() {}
void TrapController::ApplyMissNextCatch(std::int32_t, const std::string&, const EffectTypeRecord&) {}
void TrapController::ApplyReduceVisionRange(std::int32_t, float, const std::string&, const EffectTypeRecord&) {}
void TrapController::ApplyEscapeLastFish(std::int32_t, const std::string&, const EffectTypeRecord&) {}
void TrapController::ApplyReduceHookSpeed(std::int32_t, const std::string&, float, const EffectTypeRecord&) {}
void TrapController::ApplyDisableFishing(std::int32_t, const std::string&, float, const EffectTypeRecord&) {}
void TrapController::ApplyStopHookMovement(std::int32_t, const std::string&, float, const EffectTypeRecord&) {}
void TrapController::RemoveAllEffects() {}
