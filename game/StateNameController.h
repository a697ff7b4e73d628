#pragma once
#include "engine/scene/Behaviour.h"

// The game's process-wide flags and values. A component only by declaration: everything lives in
// class-wide fields that the dive, the menus and the rewards read and write directly.
class StateNameController : public Behaviour {
public:
    // Every flag with its value at program start, in one place, so a reset cannot miss one.
    struct Values {
        bool gameStarted = false;
        bool playing = false;
        float userMoney = 0.0f;
        float lineLength = 0.0f;
        int hookCapacity = 0;
        int boatType = 0;
        int hookType = 0;
        bool isFifthBoatActive = false;
        bool missNextCatch = false;
        bool isVisionReduced = false;
        float originalMovementSpeed = 1.0f;
        float currentHookSpeed = 1.0f;
        bool disableFishing = false;
        bool endGameButtonTriggered = false;
        int sameEffectActiveTrapCount = 0;
        int activeTrapQuantity = 0;
        int activeTrapOneQuantity = 0;
        int activeTrapTwoQuantity = 0;
        int activeTrapThreeQuantity = 0;
        int activeTrapFourQuantity = 0;
        int activeTrapFiveQuantity = 0;
        int activeTrapSixQuantity = 0;
        float x2ActualUserMoney = 0.0f;
        bool isMusicMuted = false;
        bool isSoundEffectsMuted = false;
    };

private:
    // Defined after the class: its defaults are only usable once the class is complete.
    static Values values_;

public:
    // The flags by their own names; each is a field of values_.
    static inline bool& gameStarted = values_.gameStarted;
    static inline bool& playing = values_.playing;
    static inline float& userMoney = values_.userMoney;
    static inline float& lineLength = values_.lineLength;
    static inline int& hookCapacity = values_.hookCapacity;
    static inline int& boatType = values_.boatType;
    static inline int& hookType = values_.hookType;
    static inline bool& isFifthBoatActive = values_.isFifthBoatActive;
    static inline bool& missNextCatch = values_.missNextCatch;
    static inline bool& isVisionReduced = values_.isVisionReduced;
    static inline float& originalMovementSpeed = values_.originalMovementSpeed;
    static inline float& currentHookSpeed = values_.currentHookSpeed;
    static inline bool& disableFishing = values_.disableFishing;
    static inline bool& endGameButtonTriggered = values_.endGameButtonTriggered;
    static inline int& sameEffectActiveTrapCount = values_.sameEffectActiveTrapCount;
    static inline int& activeTrapQuantity = values_.activeTrapQuantity;
    static inline int& activeTrapOneQuantity = values_.activeTrapOneQuantity;
    static inline int& activeTrapTwoQuantity = values_.activeTrapTwoQuantity;
    static inline int& activeTrapThreeQuantity = values_.activeTrapThreeQuantity;
    static inline int& activeTrapFourQuantity = values_.activeTrapFourQuantity;
    static inline int& activeTrapFiveQuantity = values_.activeTrapFiveQuantity;
    static inline int& activeTrapSixQuantity = values_.activeTrapSixQuantity;
    static inline float& x2ActualUserMoney = values_.x2ActualUserMoney;
    static inline bool& isMusicMuted = values_.isMusicMuted;
    static inline bool& isSoundEffectsMuted = values_.isSoundEffectsMuted;

    // Back to the values of a fresh program start (tests and whole-game runs start from there).
    static void ResetToProgramStart() { values_ = Values{}; }
};

inline StateNameController::Values StateNameController::values_{};
