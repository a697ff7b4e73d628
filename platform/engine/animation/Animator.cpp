/*
 * Each frame Update advances the playback time, asks the controller for its clip and hands both to
 * Apply. Apply swaps the offsets it added last frame for this frame's, so the transform must still
 * hold last frame's when it runs. Sprite frames go through ShowSprite, which acts only when the
 * path changes.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/GameObject.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/base/Time.h"
#include "engine/scene/Transform.h"

void Animator::SetController(std::shared_ptr<RuntimeAnimatorController> controller) {
    controller_ = std::move(controller);
    // The offsets are left alone here: the next Apply still needs them to take the old clip's pose
    // off.
    time_ = 0.0f;
    started_ = false;
}

std::shared_ptr<const AnimationClip> Animator::currentClip() const {
    return controller_ ? controller_->PlayedClip() : nullptr;
}

void Animator::Update() {
    // The first frame of a clip shows its start; each later one moves on by the frame time.
    if (started_) time_ += Time::deltaTime * speed;
    started_ = true;
    auto clip = currentClip();
    // Apply runs without a clip too: neutral offsets then undo what the last clip added.
    Apply(clip.get(), clip ? clip->ClipTime(time_) : 0.0f);
}

void Animator::Apply(const AnimationClip* clip, float t) {
    Transform& transform = this->transform();
    const glm::vec3 position = clip ? clip->PositionOffset(t) : glm::vec3(0.0f);
    const glm::quat rotation = clip ? Transform::FromEuler(clip->RotationOffset(t)) : glm::quat(1, 0, 0, 0);
    const glm::vec3 scale = clip ? clip->ScaleFactor(t) : glm::vec3(1.0f);

    // With x at 5, of which 2 was last frame's offset, a new offset of 3 gives 5 - 2 + 3 = 6.
    transform.SetLocalPosition(transform.localPosition() - positionOffset_ + position);
    positionOffset_ = position;

    // Quaternion products depend on order: the old offset was multiplied on the right, so its
    // inverse must come first on that side.
    transform.SetLocalRotation(transform.localRotation() * glm::inverse(rotationOffset_) * rotation);
    rotationOffset_ = rotation;

    const glm::vec3 current = transform.localScale();
    // If the rest scale is 1 and the factor 2, 2 was written; finding 4 here makes the rest scale
    // 4 / 2 = 2.
    if (!scaleKnown_ || current != writtenScale_) {
        // Someone else set the scale: that is the new rest scale, less last frame's factor.
        for (int i = 0; i < 3; ++i) restScale_[i] = scaleFactor_[i] != 0.0f ? current[i] / scaleFactor_[i] : current[i];
        scaleKnown_ = true;
    }
    writtenScale_ = restScale_ * scale;
    transform.SetLocalScale(writtenScale_);
    scaleFactor_ = scale;

    if (clip && clip->HasSpriteFrames()) ShowSprite(clip->SpriteAt(t));
}

void Animator::ShowSprite(const std::string& path) {
    if (path.empty() || path == shownSprite_) return;
    // Noted before the lookup, so a missing sprite is warned about once, not every frame it shows.
    shownSprite_ = path;
    auto* renderer = gameObject().GetComponent<SpriteRenderer>();
    if (!renderer) return;
    auto sprite = Resources::LoadSprite(path);
    if (!sprite) {
        Log::Warning("Animation frame sprite not found: " + path);
        return;
    }
    renderer->sprite = std::move(sprite);
}
