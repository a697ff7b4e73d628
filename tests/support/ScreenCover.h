#pragma once
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRoot.h"

#include <sstream>
#include <string>
#include <vector>

// What the player sees on top at a point of the screen, over every UI root in drawing order:
// the last graphic drawn there that paints something (a picture, a shade, a text with letters),
// whether or not it takes presses.
class ScreenCover {
public:
    static const Graphic* TopAt(glm::vec2 canvasPoint) {
        const Graphic* top = nullptr;
        for (UiRoot* root : UiLayout::Roots()) {
            std::vector<UiLayout::DrawItem> items;
            UiLayout::Refresh(*root, &items);
            for (const UiLayout::DrawItem& item : items) {
                const Graphic* g = item.graphic;
                if (g->IsDestroyed() || !g->IsActiveAndEnabled() || !Paints(*g)) continue;
                if (item.clipped && !item.clip.Contains(canvasPoint)) continue;
                if (g->placement().CanvasArea().Contains(canvasPoint)) top = g;
            }
        }
        return top;
    }
    // Empty when the object, or what it holds, is on top at its middle and half-way to each
    // corner; else what covers it, and where.
    static std::string CoveredBy(const GameObject& object) {
        UiLayout::RefreshAll();
        const auto* rect = object.GetComponent<UiRect>();
        if (!rect) return "no rect";
        const UiArea area = rect->canvasArea();
        const glm::vec2 c = area.center(), q = area.size() * 0.25f;
        for (glm::vec2 p : {c, c + glm::vec2(-q.x, -q.y), c + glm::vec2(q.x, -q.y), c + glm::vec2(-q.x, q.y),
                            c + glm::vec2(q.x, q.y)}) {
            const Graphic* top = TopAt(p);
            if (!top) return "nothing drawn at " + Where(p);
            if (!top->gameObject().transform().IsChildOf(object.transform()))
                return PathOf(top->gameObject()) + " at " + Where(p);
        }
        return "";
    }

private:
    static bool Paints(const Graphic& g) {
        if (g.DrawColor().a <= 0.0f) return false;
        if (const auto* text = dynamic_cast<const Text*>(&g)) return !text->text().empty();
        return true;
    }
    static std::string Where(glm::vec2 p) {
        std::ostringstream out;
        out << "(" << static_cast<int>(p.x) << ", " << static_cast<int>(p.y) << ")";
        return out.str();
    }
    static std::string PathOf(const GameObject& object) {
        std::string path = object.name();
        for (const Transform* t = object.transform().parent(); t; t = t->parent())
            path = t->gameObject().name() + "/" + path;
        return path;
    }
};
