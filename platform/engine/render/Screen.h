#pragma once
struct SDL_Renderer;
struct SDL_Window;

// The game's logical screen in pixels (portrait 720 x 1280), whatever the window's size, and how
// many output pixels one logical pixel covers. The window's owner sets both; without a window
// the screen keeps the portrait default at one output pixel per logical pixel.
class Screen {
public:
    static constexpr int kDefaultWidth = 720;
    static constexpr int kDefaultHeight = 1280;

    static int width();
    static int height();
    // Follows window resizes: read from the renderer each time.
    static float outputScale();

    // output may be null (no window, or its renderer not open yet: the scale then follows the window).
    static void Set(int width, int height, SDL_Renderer* output, SDL_Window* window = nullptr);
    static void Reset() { Set(kDefaultWidth, kDefaultHeight, nullptr); }
};
