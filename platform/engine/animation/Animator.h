#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/animation/RuntimeAnimatorController.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

// Plays its controller's clip on its object every frame, as offsets on top of the object's own
// pose. Last frame's offsets are taken off before this frame's go on, so whatever else moved the
// object meanwhile (physics, game code) is kept.
class Animator : public Behaviour {
public:
    // Playback rate; 1 is the clip's own pace, 0 holds it.
    float speed = 1.0f;

    const std::shared_ptr<RuntimeAnimatorController>& controller() const { return controller_; }
    // The new controller's clip starts from its beginning.
    void SetController(std::shared_ptr<RuntimeAnimatorController> controller);

    // Seconds played of the current clip, speed included (not wrapped).
    float playbackTime() const { return time_; }
    std::shared_ptr<const AnimationClip> currentClip() const;

    void Update() override;

private:
    void Apply(const AnimationClip* clip, float clipTime);
    void ShowSprite(const std::string& path);

    std::shared_ptr<RuntimeAnimatorController> controller_;
    float time_ = 0.0f;
    bool started_ = false;
    // What the last frame added, to be taken off again.
    glm::vec3 positionOffset_{0.0f};
    glm::quat rotationOffset_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scaleFactor_{1.0f};
    // Scale without the clip's factor, and the scale last written, so a factor of 0 loses nothing.
    glm::vec3 restScale_{1.0f};
    glm::vec3 writtenScale_{1.0f};
    bool scaleKnown_ = false;
    std::string shownSprite_;
};
