#pragma once

// The keys the game reads. The digit row is named as on a keyboard (Alpha1 is the "1" key).
enum class KeyCode {
    None,
    Escape,
    Delete,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
};
