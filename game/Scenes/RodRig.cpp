/*
 * Keeps a rod and its tip aligned with the boat picture on the same object. Update compares the
 * current sprite with the one last laid out and calls Place only when they differ. Place looks up
 * the hand position by picture name, adds reach to find the far end, and positions both objects.
 */
#include "Scenes/RodRig.h"

#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <utility>

namespace {
// The length of the rod's picture along its own x.
constexpr float kRodPictureLength = 3.4f;

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
}  // namespace

glm::vec2 RodRig::HandsOn(const std::string& pictureName) {
    // The anglers' hands as the boats are drawn: each picture's own canvas, 100 pixels a metre.
    static const std::pair<const char*, glm::vec2> hands[] = {
        {"FirstBoat", {0.04f, -0.18f}},   {"SecondBoat", {0.04f, -0.05f}}, {"ThirdBoat", {0.14f, -0.27f}},
        {"FourthBoat", {-1.42f, -0.76f}}, {"FifthBoat", {-1.46f, -0.23f}},
    };
    // Matches the end of the name, so a folder in front of it does no harm. An unlisted picture
    // puts the hands at its centre, so a new boat needs a row here.
    for (const auto& [name, at] : hands)
        if (EndsWith(pictureName, name)) return at;
    return {0.0f, 0.0f};
}

void RodRig::Update() {
    auto* renderer = gameObject().GetComponent<SpriteRenderer>();
    // Only a change of sprite triggers a new layout; after changing reach, rod or tip, call Place
    // directly.
    if (renderer && renderer->sprite.get() != placedFor_) Place();
}

void RodRig::Place() {
    auto* renderer = gameObject().GetComponent<SpriteRenderer>();
    placedFor_ = renderer ? renderer->sprite.get() : nullptr;
    const glm::vec2 hands = HandsOn(placedFor_ ? placedFor_->name() : "");
    const glm::vec2 end = hands + reach;
    if (GameObject* r = rod.Get()) {
        auto* picture = r->GetComponent<SpriteRenderer>();
        const float length = picture && picture->sprite ? picture->sprite->bounds().size.x : kRodPictureLength;
        // The rod is centred between hands and end, turned along reach and stretched to its
        // length. For a reach of (1, 3.5) the length is about 3.64 and the angle about 74 degrees;
        // a picture 3.4 long is scaled by about 1.07 along x.
        r->transform().SetLocalPosition({(hands + end) / 2.0f, 0.0f});
        r->transform().SetLocalEulerAngles({0.0f, 0.0f, glm::degrees(std::atan2(reach.y, reach.x))});
        r->transform().SetLocalScale({glm::length(reach) / length, 1.0f, 1.0f});
    }
    if (GameObject* t = tip.Get()) t->transform().SetLocalPosition({end, 0.0f});
}
