#pragma once


// Small shared helpers: the spawner's depth curve and localised labels with the key as fallback.
class AuxiliarMethods {
public:
    // maxProbability / (e^((y - boostPoint) * k) + 1) / 100, in single precision.
    static float CalculateSigmoidalProbability(float y, float maxProbability, float boostPoint, float k);
};
