#pragma once
#include <SDL_rect.h>
#include <vector>

struct SDL_Renderer;
class Sprite;

// Something drawn over the world in logical pixels (the UI); layers go up by order.
class RenderLayer {
public:
    virtual ~RenderLayer() = default;
    virtual int Order() const { return 0; }
    virtual void Draw(SDL_Renderer* renderer) = 0;
    // Just before Draw: the sprites it is about to draw whose files must be decoded first, so
    // they are decoded together with the world's.
    virtual void CollectSpritesToDecode(SDL_Renderer* renderer, std::vector<Sprite*>& out) {
        (void)renderer;
        (void)out;
    }
    // After CollectSpritesToDecode: this frame the layer paints every pixel of the view opaquely,
    // so the world and the layers below it are not drawn (nor their pictures decoded).
    virtual bool CoversView() const { return false; }
    // After CollectSpritesToDecode: a rectangle of whole logical pixels (y down) that the layer
    // paints opaquely this frame (a panel's middle), so the world under it is not drawn. False
    // when there is none.
    virtual bool HidesWorldIn(SDL_Rect& pixels) const {
        (void)pixels;
        return false;
    }
};
