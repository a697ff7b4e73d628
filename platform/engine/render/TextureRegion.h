#pragma once
struct SDL_Texture;

// Where an image lies in a texture, as texture coordinates of its top-left and bottom-right.
struct TextureRegion {
    SDL_Texture* texture = nullptr;
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
};
