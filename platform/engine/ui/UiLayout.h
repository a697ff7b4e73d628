#pragma once
#include "engine/ui/UiArea.h"
#include "engine/ui/UiPlacement.h"

#include <cstdint>
#include <vector>

class GameObject;
class Graphic;
class UiRoot;

// The layout pass: fits the root's canvas to the screen, runs the layout groups, places every
// rect and graphic, and lists the graphics in drawing order with the clip each is cut to.
class UiLayout {
public:
    struct DrawItem {
        Graphic* graphic;
        bool clipped;
        UiArea clip;  // canvas units, when clipped
    };

    // Lays out one root; with a list, also collects its graphics, back to front.
    static void Refresh(UiRoot& root, std::vector<DrawItem>* drawList = nullptr);
    // Every root at once, so code can read rects right after building a UI.
    static void RefreshAll();
    // The active roots, back to front.
    static std::vector<UiRoot*> Roots();
    // Output pixels per logical screen pixel (1 unless the window is larger than the logical size).
    static float OutputScale();

private:
    static void Visit(GameObject& object, const UiPlacement& parent, bool clipped, const UiArea& clip,
                      std::vector<DrawItem>* drawList, std::uint64_t pass);
};
