#pragma once
struct SDL_Renderer;

// Something drawn over the world in logical pixels (the UI); layers go up by order.
class RenderLayer {
public:
    virtual ~RenderLayer() = default;
    virtual int Order() const { return 0; }
    virtual void Draw(SDL_Renderer* renderer) = 0;
};
