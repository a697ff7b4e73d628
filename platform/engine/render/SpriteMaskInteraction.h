#pragma once

// How a sprite renderer meets the sprite masks.
enum class SpriteMaskInteraction {
    None,
    // Drawn only where an active mask's alpha is.
    VisibleInsideMask,
};
