/*
 * Reads animation clips from JSON and samples them. FromFile passes the file's text to FromJson,
 * which throws on the first malformed part, naming the source. The sampling code relies on what is
 * checked there: a finite length above 0 and key times that never go backwards. For playback,
 * ClipTime first maps the running time into the clip, and its result is the time that Sample and
 * SpriteAt expect.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

using nlohmann::json;

namespace {
[[noreturn]] void Fail(const std::string& source, const std::string& what) {
    throw std::runtime_error("Animation clip " + source + " is malformed: " + what);
}

// Returns the key's time for the caller to pass back as `previous` with the next key. Equal times
// pass, which is how a track holds a sudden jump; an infinite time is refused like a negative one.
float TimeOf(const json& key, const std::string& source, const std::string& where, float previous) {
    if (!key.is_object() || !key.contains("t") || !key["t"].is_number())
        Fail(source, where + " needs a number \"t\"");
    float t = key["t"].get<float>();
    if (!std::isfinite(t) || t < 0) Fail(source, where + " has a negative time");
    if (t < previous) Fail(source, where + " is earlier than the key before it");
    return t;
}

std::vector<AnimationClip::Key> ReadTrack(const json& root, const char* name, const std::string& source) {
    std::vector<AnimationClip::Key> keys;
    // A track that is left out is no error: it stays empty, and Sample then answers with its
    // `absent` value.
    if (!root.contains(name)) return keys;
    const json& track = root[name];
    if (!track.is_array()) Fail(source, std::string("\"") + name + "\" must be an array");
    float previous = 0;
    for (std::size_t i = 0; i < track.size(); ++i) {
        std::string where = std::string("\"") + name + "\" key " + std::to_string(i);
        float t = TimeOf(track[i], source, where, previous);
        // The key is const, where operator[] on a missing name is undefined, so contains() comes
        // first. A missing "v" becomes a JSON null and fails the array check below.
        const json& v = track[i].contains("v") ? track[i]["v"] : json();
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
            Fail(source, where + " needs \"v\" as three numbers");
        keys.push_back({t, {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()}});
        previous = t;
    }
    return keys;
}
}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const std::string& text, const std::string& source) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        Fail(source, std::string("not valid JSON (") + e.what() + ")");
    }
    if (!root.is_object()) Fail(source, "the top level must be an object");

    auto clip = std::make_shared<AnimationClip>();
    if (root.contains("name")) {
        if (!root["name"].is_string()) Fail(source, "\"name\" must be a text");
        clip->name_ = root["name"].get<std::string>();
    }
    if (!root.contains("length") || !root["length"].is_number()) Fail(source, "\"length\" must be a number");
    clip->length_ = root["length"].get<float>();
    // ClipTime divides by the length through fmod, so zero must not get past this point.
    if (!std::isfinite(clip->length_) || clip->length_ <= 0) Fail(source, "\"length\" must be above 0");
    if (root.contains("loop")) {
        if (!root["loop"].is_boolean()) Fail(source, "\"loop\" must be true or false");
        clip->loop_ = root["loop"].get<bool>();
    }
    clip->position_ = ReadTrack(root, "position", source);
    clip->rotation_ = ReadTrack(root, "rotation", source);
    clip->scale_ = ReadTrack(root, "scale", source);
    if (root.contains("frames")) {
        const json& frames = root["frames"];
        if (!frames.is_array()) Fail(source, "\"frames\" must be an array");
        float previous = 0;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            std::string where = "\"frames\" entry " + std::to_string(i);
            float t = TimeOf(frames[i], source, where, previous);
            if (!frames[i].contains("sprite") || !frames[i]["sprite"].is_string())
                Fail(source, where + " needs a text \"sprite\"");
            clip->frames_.push_back({t, frames[i]["sprite"].get<std::string>()});
            previous = t;
        }
    }
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::FromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Animation clip not found: " + path);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file is not caught here; its empty text is refused by FromJson as invalid JSON.
    if (in.bad()) throw std::runtime_error("Animation clip could not be read: " + path);
    return FromJson(text.str(), path);
}

// With length 2, a looping clip maps 5 to 1 and -0.5 to 1.5, while one that does not loop holds 5
// at 2 and -0.5 at 0. NaN and infinity give 0.
float AnimationClip::ClipTime(float playbackTime) const {
    if (!std::isfinite(playbackTime)) return 0.0f;
    if (!loop_) return std::clamp(playbackTime, 0.0f, length_);
    float t = std::fmod(playbackTime, length_);
    if (t < 0) t += length_;
    // Adding the length to a tiny negative remainder can round to exactly the length, which
    // belongs to the start of the next round.
    return t >= length_ ? 0.0f : t;
}

// Holds the first value before the first key and the last value after the last. Between keys it
// blends linearly: from 0 at time 1 to 10 at time 3, t = 1.5 is a quarter of the way and gives
// 2.5.
glm::vec3 AnimationClip::Sample(const std::vector<Key>& keys, float t, glm::vec3 absent) {
    if (keys.empty()) return absent;
    if (t <= keys.front().t) return keys.front().v;
    if (t >= keys.back().t) return keys.back().v;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        // The first key not before t ends the segment. With keys at 0, 1, 1 and 2, t = 1 therefore
        // gives the first of the pair, and any later time blends from the second.
        if (t > b.t) continue;
        if (b.t <= a.t) return b.v;  // two keys at one time: a jump
        return glm::mix(a.v, b.v, (t - a.t) / (b.t - a.t));
    }
    return keys.back().v;
}

// Sprites switch without blending: with frames at 0, 0.5 and 1, t = 0.7 shows the second. Before
// the first frame the result is empty, and of frames at the same time the last listed wins. The
// reference may point into this clip, so it must not outlive it.
const std::string& AnimationClip::SpriteAt(float t) const {
    static const std::string none;
    const std::string* shown = &none;
    for (const SpriteFrame& f : frames_) {
        // Stopping early is right only because FromJson refuses frames that are out of order.
        if (f.t > t) break;
        shown = &f.sprite;
    }
    return *shown;
}
