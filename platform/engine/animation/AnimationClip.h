#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

// Keyframed local offsets over time, read from a clip file:
// {"name": "...", "length": seconds > 0, "loop": true,
//  "position": [{"t": 0, "v": [x, y, z]}, ...]   offset added to the rest position,
//  "rotation": [...]                              Euler offset in degrees added to the rest rotation,
//  "scale": [...]                                 multiplier of the rest scale,
//  "frames": [{"t": 0, "sprite": "Images/..."}]}  sprite shown from t on.
// Every track is optional. Values between keys are linear; before the first key and after the
// last one the nearest key holds.
class AnimationClip {
public:
    struct Key {
        float t;
        glm::vec3 v;
    };
    struct SpriteFrame {
        float t;
        std::string sprite;
    };

    // Throws std::runtime_error naming `source` and what is wrong.
    static std::shared_ptr<AnimationClip> FromJson(const std::string& text, const std::string& source);
    static std::shared_ptr<AnimationClip> FromFile(const std::string& path);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }

    // Playback time to clip time: wrapped into [0, length) when looping, held in [0, length] otherwise.
    float ClipTime(float playbackTime) const;
    // At a clip time (see ClipTime).
    glm::vec3 PositionOffset(float t) const { return Sample(position_, t, glm::vec3(0.0f)); }
    glm::vec3 RotationOffset(float t) const { return Sample(rotation_, t, glm::vec3(0.0f)); }
    glm::vec3 ScaleFactor(float t) const { return Sample(scale_, t, glm::vec3(1.0f)); }
    // The sprite path shown at t; empty when the clip swaps no sprites or none has started yet.
    const std::string& SpriteAt(float t) const;
    bool HasSpriteFrames() const { return !frames_.empty(); }

private:
    static glm::vec3 Sample(const std::vector<Key>& keys, float t, glm::vec3 absent);

    std::string name_;
    float length_ = 1.0f;
    bool loop_ = true;
    std::vector<Key> position_, rotation_, scale_;
    std::vector<SpriteFrame> frames_;
};
