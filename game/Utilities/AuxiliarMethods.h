#pragma once

#include <string>

class Text;

// Small shared helpers: the spawner's depth curve and localised labels with the key as fallback.
class AuxiliarMethods {
public:
    // maxProbability / (e^((y - boostPoint) * k) + 1) / 100, in single precision.
    static float CalculateSigmoidalProbability(float y, float maxProbability, float boostPoint, float k);

    // Binds the label's LocalizedLabel to (tableName, key) so it follows language changes; when the
    // table has no such entry the label shows the key itself and the binding is cleared, so no later
    // language change writes the missing-entry text over it.
    static void ApplyLocalizedTextOrFallback(Text& textComponent, const std::string& tableName, const std::string& key);
};
