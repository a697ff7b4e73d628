#pragma once
#include "engine/render/TextureRegion.h"

#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

// Packs small images into shared page textures, so sprites of different images that follow one
// another in the drawing order still go out in one geometry call. Space is not reused: the game
// loads a bounded set of images, and everything goes with the renderer.
class SpriteAtlas {
public:
    // Larger images keep a texture of their own.
    static constexpr int kMaxImageSide = 512;

    explicit SpriteAtlas(SDL_Renderer* renderer);
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // Copies the surface's pixels into a page; false when it is too large or there is no room.
    bool Place(const SDL_Surface& image, TextureRegion& region);

    int pageCount() const { return static_cast<int>(pages_.size()); }

private:
    // The side of a new page: from the given one, doubled until a w by h image fits, at most the
    // largest side.
    int PageSideFor(int side, int w, int h) const;
    bool NewPage(int side);

    SDL_Renderer* renderer_;
    // Pages start small and each new one doubles, up to the largest side: what a page costs
    // follows what the game has drawn so far, not the largest it might. The sides are not powers
    // of two, like the game's pictures: the software GL driver compiles each textured draw apart
    // for power-of-two textures and for others, and one kind costs one compile fewer at start.
    static constexpr int kFirstPageSide = 520;
    int maxPageSide_ = 2080;
    int pageSide_ = kFirstPageSide;
    std::vector<SDL_Texture*> pages_;
    // Shelf packing on the last page: the current row's top and height, and the next free x.
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    int cursorX_ = 0;
};
