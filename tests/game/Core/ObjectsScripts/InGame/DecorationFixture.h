#pragma once
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlSurface.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scenes.h"
#include "support/EngineFixture.h"

#include <memory>
#include <vector>

// A hook and a main camera for the scenery, stepped in frames of an eighth of a second (exact in
// binary, so timed calls and fades land on frames).
class DecorationFixture : public EngineFixture {
protected:
    static constexpr float kDt = 0.125f;
    // The camera's half-width at the portrait aspect, for a half-height of 7.
    static constexpr float kHalfWidth = 7.0f * 720.0f / 1280.0f;

    void SetUp() override {
        EngineFixture::SetUp();
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<Camera>();
        camera->orthographicSize = 7.0f;
        cameraObject.transform().SetPosition({1.0f, -20.0f, -10.0f});
        hook = &GameObject::Create("Hook");
        SetHook(0.5f, -20.0f);
    }

    void SetHook(float x, float y) { hook->transform().SetPosition({x, y, 0.0f}); }
    void Step(int frames = 1) { Frames(frames, kDt); }
    // Steps until the frame that starts at game time t is next.
    void StepTo(double t) {
        while (Time::PreciseTime() + 1e-9 < t) Step();
    }
    // Where the camera shows that viewport point.
    glm::vec3 AtViewport(float x, float y) const { return camera->ViewportToWorldPoint({x, y, 10.0f}); }

    // A plain white sprite of that many pixels at 100 per unit.
    static std::shared_ptr<Sprite> MakeSprite(int width, int height) {
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_FillRect(surface.get(), nullptr, 0xFFFFFFFFu);
        return Sprite::FromSurface(std::move(surface), 100.0f, "test sprite");
    }

    Camera* camera = nullptr;
    GameObject* hook = nullptr;
};
