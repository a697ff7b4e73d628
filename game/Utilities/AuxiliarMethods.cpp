#include "AuxiliarMethods.h"

#include <cmath>

float AuxiliarMethods::CalculateSigmoidalProbability(float y, float maxProbability, float boostPoint, float k) {
    // An exponential that overflows to infinity gives 0, as the division says.
    const float exponential = std::exp((y - boostPoint) * k);
    return maxProbability / (exponential + 1.0f) / 100.0f;
}
