#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

// Makes the characters of one label bob in a travelling wave, from the label's own layout each frame.
class TextEffectManager : public Behaviour {
public:
    // Scene setting.
    Ref<Text> textComponent;

    void Update() override;
};
