/*
 * Sets static values of StateNameController to something other than their start values, calls
 * ResetToProgramStart and checks that flags are false, money and counters zero and both speeds 1.
 */
#include "StateNameController.h"

#include <gtest/gtest.h>

// A flag left over from one dive must never reach the next test or the next program start.
TEST(StateNameControllerTest, ResetBringsBackEveryFlagWrittenThroughItsName) {
    using S = StateNameController;
    S::gameStarted = S::playing = S::missNextCatch = S::isVisionReduced = S::disableFishing = true;
    S::endGameButtonTriggered = S::isFifthBoatActive = S::isMusicMuted = S::isSoundEffectsMuted = true;
    S::userMoney = S::lineLength = S::x2ActualUserMoney = 42.5f;
    // Both speeds start at 1 and not at 0, so 9 makes a skipped reset visible and the checks below
    // compare them one by one.
    S::originalMovementSpeed = S::currentHookSpeed = 9.0f;
    S::hookCapacity = S::boatType = S::hookType = S::sameEffectActiveTrapCount = S::activeTrapQuantity = 3;
    S::activeTrapOneQuantity = S::activeTrapSixQuantity = 2;

    S::ResetToProgramStart();

    EXPECT_FALSE(S::gameStarted || S::playing || S::missNextCatch || S::isVisionReduced || S::disableFishing);
    EXPECT_FALSE(S::endGameButtonTriggered || S::isFifthBoatActive || S::isMusicMuted || S::isSoundEffectsMuted);
    // One sum covers three values: they were all set to 42.5, so a forgotten one leaves a positive
    // rest that nothing cancels.
    EXPECT_EQ(S::userMoney + S::lineLength + S::x2ActualUserMoney, 0.0f);
    EXPECT_EQ(S::originalMovementSpeed, 1.0f);
    EXPECT_EQ(S::currentHookSpeed, 1.0f);
    EXPECT_EQ(S::hookCapacity + S::boatType + S::hookType + S::sameEffectActiveTrapCount + S::activeTrapQuantity, 0);
    EXPECT_EQ(S::activeTrapOneQuantity + S::activeTrapSixQuantity, 0);
}
