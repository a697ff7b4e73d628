/*
 * Sums steps in a double and derives the float time from that.
 */
#include "engine/base/Time.h"

void Time::Reset() {
    deltaTime = 0.0f;
    time = 0.0f;
    frameCount = 0;
    preciseTime_ = 0.0;
}

void Time::Advance(float dt) {
    preciseTime_ += dt;
    time = static_cast<float>(preciseTime_);
    ++frameCount;
}
