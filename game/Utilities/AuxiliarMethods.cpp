#include "Utilities/AuxiliarMethods.h"

#include "engine/scene/GameObject.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationService.h"
#include "localization/LocalizedLabel.h"

#include <cmath>

float AuxiliarMethods::CalculateSigmoidalProbability(float y, float maxProbability, float boostPoint, float k) {
    // An exponential that overflows to infinity gives 0, as the division says.
    const float exponential = std::exp((y - boostPoint) * k);
    return maxProbability / (exponential + 1.0f) / 100.0f;
}

void AuxiliarMethods::ApplyLocalizedTextOrFallback(Text& textComponent, const std::string& tableName,
                                                    const std::string& key) {
    // Without a service there is no text at all: the key is the best the player can get.
    LocalizationService* service = LocalizationService::TryInstance();
    const bool translated = service && service->FindText(tableName, key);
    auto* binding = textComponent.gameObject().GetComponent<LocalizedLabel>();
    if (!translated) {
        textComponent.SetText(key);
        if (binding) {
            binding->SetTable("");
            binding->SetEntry("");
        }
        return;
    }
    if (!binding) {
        // A template without its binding still shows the text, only it will not follow the language.
        Log::Error("The label \"" + textComponent.gameObject().name() + "\" has no LocalizedLabel for " + tableName +
                   "/" + key);
        textComponent.SetText(*service->FindText(tableName, key));
        return;
    }
    binding->SetTable(tableName);
    binding->SetEntry(key);
}
