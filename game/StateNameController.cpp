/*
 * Puts the shared flags back to their program-start values, writing through class-wide references
 * into the one values_ object, so every reader sees the reset at once. Both speeds return to 1,
 * everything else to zero or false.
 */
#include "StateNameController.h"

void StateNameController::ResetToProgramStart() {
    gameStarted = false;
    playing = false;
    userMoney = 0.0f;
    lineLength = 0.0f;
    hookCapacity = 0;
    boatType = 0;
    hookType = 0;
    isFifthBoatActive = false;
    missNextCatch = false;
    isVisionReduced = false;
    originalMovementSpeed = 1.0f;
    currentHookSpeed = 1.0f;
    disableFishing = false;
    endGameButtonTriggered = false;
    sameEffectActiveTrapCount = 0;
    activeTrapQuantity = 0;
    activeTrapOneQuantity = 0;
    activeTrapTwoQuantity = 0;
    activeTrapThreeQuantity = 0;
    activeTrapFourQuantity = 0;
    activeTrapFiveQuantity = 0;
    activeTrapSixQuantity = 0;
    x2ActualUserMoney = 0.0f;
    isMusicMuted = false;
    isSoundEffectsMuted = false;
}
