#pragma once
#include "engine/scene/Behaviour.h"

// The game's process-wide flags and values. A component only by declaration: everything lives in
// class-wide fields that the dive, the menus and the rewards read and write directly.
class StateNameController : public Behaviour {
public:
    static inline bool gameStarted = false;
    static inline bool playing = false;
    static inline float userMoney = 0.0f;
    static inline float lineLength = 0.0f;
    static inline int hookCapacity = 0;
    static inline int boatType = 0;
    static inline int hookType = 0;
    static inline bool isFifthBoatActive = false;
    static inline bool missNextCatch = false;
    static inline bool isVisionReduced = false;
    static inline float originalMovementSpeed = 1.0f;
    static inline float currentHookSpeed = 1.0f;
    static inline bool disableFishing = false;
    static inline bool endGameButtonTriggered = false;
    static inline int sameEffectActiveTrapCount = 0;
    static inline int activeTrapQuantity = 0;
    static inline int activeTrapOneQuantity = 0;
    static inline int activeTrapTwoQuantity = 0;
    static inline int activeTrapThreeQuantity = 0;
    static inline int activeTrapFourQuantity = 0;
    static inline int activeTrapFiveQuantity = 0;
    static inline int activeTrapSixQuantity = 0;
    static inline float x2ActualUserMoney = 0.0f;
    static inline bool isMusicMuted = false;
    static inline bool isSoundEffectsMuted = false;

    // Back to the values of a fresh program start (tests and whole-game runs start from there).
    static void ResetToProgramStart();
};
