#pragma once

// The game's logical screen in pixels (portrait 720 x 1280), whatever the window's size.
class Screen {
public:
    static int width();
    static int height();
};
