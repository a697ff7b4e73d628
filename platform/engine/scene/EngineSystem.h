#pragma once
union SDL_Event;

// A piece of the platform that takes part in the frame (input, physics, visibility, rendering).
// The application calls each hook at its place in the frame order.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnEvent(const SDL_Event& event) { (void)event; }
    virtual void PollInput() {}
    virtual void Physics(float dt) { (void)dt; }
    virtual void Visibility() {}
    virtual void Render() {}
    // After a scene was torn down and rebuilt, so systems can drop what they cached.
    virtual void OnSceneLoaded() {}
    // A renderer opened late (see Application::Config): just before it opens, in the first frame's
    // rendering step, and just after, with it in the context.
    virtual void BeforeRendererOpens() {}
    virtual void OnRendererOpened(const struct SystemContext& context) { (void)context; }
};
