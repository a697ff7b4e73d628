/*
 * Builds the frame on which a scene lays its own content. Build makes a camera and a sea sprite,
 * then a GameSceneManager, then a canvas with title, panel and Back button. It hands back pointers
 * to the canvas, the panel and the manager's object, so the caller can fill the panel. The Back
 * button's handler needs the manager, which is why that is created first.
 */
#include "Scenes/MenuSceneFrame.h"

#include "GeneralScripts/GameSceneManager.h"
#include "Scenes/SceneRegistry.h"
#include "Scenes/UiBuilder.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiRoot.h"

MenuSceneFrame::Parts MenuSceneFrame::Build(const std::string& titleEntry) {
    Parts parts;
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = 7.0f;
    camera.backgroundColor = Color{0.05f, 0.32f, 0.55f, 1.0f};
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    // The lit sea behind the panels, as the dive's surface shows it.
    GameObject& sea = GameObject::Create("Background");
    auto& renderer = sea.AddComponent<SpriteRenderer>();
    renderer.sprite = Resources::LoadSprite("Images/Scene/Sea");
    if (!renderer.sprite) Log::Error("Missing scene sprite: Images/Scene/Sea");
    renderer.sortingOrder = -20;
    if (renderer.sprite) {
        // Dividing by the sprite's own size makes the sea cover 12 by 28 units whatever picture is
        // loaded: one of 6 by 7 units gets a scale of 2 and 4. Without a sprite there is no size
        // to read, so the frame is built with no visible sea.
        const glm::vec3 size = renderer.sprite->bounds().size;
        sea.transform().SetLocalScale({12.0f / size.x, 28.0f / size.y, 1.0f});
    }

    auto& scenes = GameObject::Create("GameSceneManager").AddComponent<GameSceneManager>();
    parts.sceneManager = &scenes.gameObject();
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<UiRoot>();
    parts.canvas = &canvas;

    UiRect& title = UiBuilder::Rect(canvas, "Title", {0.5f, 1.0f}, {0.0f, -90.0f}, {560.0f, 130.0f});
    UiBuilder::Skin(title.gameObject(), "TitleBanner").raycastTarget = false;
    UiRect& titleText = UiBuilder::Fill(title.gameObject(), "Text", {40.0f, 26.0f, 40.0f, 22.0f});
    UiBuilder::LocalizedLabel(titleText.gameObject(), "UI", titleEntry, 44.0f, Text::Alignment::MiddleCenter,
                              Color::white)
        .SetWrap(false);

    UiRect& panel = UiBuilder::Fill(canvas, "Panel", {24.0f, 160.0f, 24.0f, 170.0f});
    UiBuilder::Panel(panel.gameObject());
    parts.panel = &panel.gameObject();

    // The handler keeps a Ref and tests it on each press, so a press does nothing when the Ref is
    // empty.
    Ref<GameSceneManager> back(&scenes);
    UiBuilder::TextButton(canvas, "BackButton", {0.5f, 0.0f}, {0.0f, 80.0f}, {300.0f, 110.0f}, "ButtonBlue",
                          "ButtonBack", [back] {
                              if (back) back->changeScene(SceneRegistry::kMainScene);
                          });
    return parts;
}
