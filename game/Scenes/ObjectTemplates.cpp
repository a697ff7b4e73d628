/*
 * Provides recipes for the catchable and harmful objects. Each template method returns a lambda,
 * and the object is filled in only when that lambda runs on a root. The lambda names the root, has
 * BuildBody add the shared components, then adds the kind's own component and sets its speed. The
 * animators share one clip, but each has its own controller.
 */
#include "Scenes/ObjectTemplates.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "Core/ObjectsScripts/AnimationLoader.h"
#include "Core/ObjectsScripts/Fish.h"
#include "Core/ObjectsScripts/Trap.h"
#include "Core/ObjectsScripts/Treasure.h"
#include "engine/scene/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/physics/RigidBody.h"
#include "Scenes/MainScene.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace {

// What every kind shares; the kind's component comes last, so the body exists on its first frame.
void BuildBody(GameObject& root, const std::string& tag, const std::string& sprite) {
    root.SetTag(tag);
    root.SetLayer(MainScene::kObjectsLayer);
    auto& renderer = root.AddComponent<SpriteRenderer>();
    renderer.sprite = Resources::LoadSprite(sprite);
    root.AddComponent<RigidBody>();
    ObjectTemplates::AddDefaultAnimator(root);
    root.AddComponent<AnimationLoader>();
}

}  // namespace

std::shared_ptr<const AnimationClip> ObjectTemplates::DefaultMovement() {
    // A function-local static: the JSON is parsed on the first call and the same clip is returned
    // afterwards. Halfway, at one second, the object is 0.06 up and turned from -3 to 3 degrees.
    // The last keys equal the first, so the loop restarts without a jump.
    static const std::shared_ptr<const AnimationClip> clip = AnimationClip::FromJson(R"({
        "name": "DefaultMovement", "length": 2.0, "loop": true,
        "position": [{"t": 0, "v": [0, 0, 0]}, {"t": 1, "v": [0, 0.06, 0]}, {"t": 2, "v": [0, 0, 0]}],
        "rotation": [{"t": 0, "v": [0, 0, -3]}, {"t": 1, "v": [0, 0, 3]}, {"t": 2, "v": [0, 0, -3]}]
    })", "DefaultMovement");
    return clip;
}

Animator& ObjectTemplates::AddDefaultAnimator(GameObject& object) {
    auto& animator = object.AddComponent<Animator>();
    // A new controller for each animator, holding the shared clip as its only one.
    animator.SetController(std::make_shared<AnimatorController>(
        std::vector<std::shared_ptr<const AnimationClip>>{DefaultMovement()}));
    return animator;
}

Template ObjectTemplates::Fish() {
    return [](GameObject& root) {
        root.SetName("Fish");
        BuildBody(root, "Fish", "Images/fishImages/Guppy");
        // The factory fits a box to the row's sprite.
        root.AddComponent<::Fish>().speed = kFishSpeed;
    };
}

Template ObjectTemplates::Treasure() {
    return [](GameObject& root) {
        root.SetName("Treasure");
        BuildBody(root, "Treasure", "Images/treasureImages/Compass");
        // The leading :: is needed: inside this class, plain Treasure names the template method,
        // not the component.
        root.AddComponent<::Treasure>().speed = kTreasureSpeed;
    };
}

Template ObjectTemplates::Trap() {
    return [](GameObject& root) {
        root.SetName("Trap");
        BuildBody(root, "Trap", "Images/trapImages/BrokenHook");
        // The factory leaves a trap's box alone: it covers the middle of a typical trap picture.
        auto& box = root.AddComponent<BoxCollider>();
        // Set before the Trap component is added, so the box has its size by the time the
        // component exists.
        box.size = {0.7f, 0.7f};
        root.AddComponent<::Trap>().speed = kTrapSpeed;
    };
}
