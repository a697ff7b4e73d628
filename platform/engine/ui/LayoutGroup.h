#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/ui/UiArea.h"

#include <glm/glm.hpp>
#include <vector>

class UiRect;

// Places its active children's rects in a pattern, from the top-left of its own rect; the
// layout pass runs it before laying out the children.
class LayoutGroup : public Behaviour {
public:
    // Left, bottom, right, top.
    glm::vec4 padding{0.0f};
    // The rect's height follows its children: the content of a scrolling list.
    bool fitContentHeight = false;

    virtual float ContentHeight(float width) const = 0;
    virtual void Arrange(const UiArea& rect) = 0;

protected:
    // Active children that have a rect, in sibling order.
    std::vector<UiRect*> LaidOutChildren() const;
    // Puts the child's rect with its top-left corner at offset (x right, y down) from the top-left
    // of the parent's rect, at the given size.
    static void PlaceAt(UiRect& child, glm::vec2 offset, glm::vec2 size);
    // The child's height as its own rect sets it.
    static float HeightOf(const UiRect& child);
    static float WidthOf(const UiRect& child);
};
