/*
 * Checks scene loading, lookup by name and tag, and the isolation of a failing Update. Scenes are
 * registered as builder functions under an index, and a load runs the builder to fill the scene.
 * LoadNow takes effect at once, while Load waits for the end of the frame, so Frames must run
 * before the new scene can be checked.
 */
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "support/EngineFixture.h"

#include <stdexcept>

namespace {
class Counter : public Behaviour {
public:
    int* updates = nullptr;
    bool fail = false;
    // Throws before counting, so a failing component adds nothing to the shared total.
    void Update() override {
        if (fail) throw std::runtime_error("broken update");
        ++*updates;
    }
};
}  // namespace

TEST_F(EngineFixture, SceneLoadKeepsOnlyKeptObjectsAndFindsInSceneOrder) {
    Scenes::Register(0, "First", [] {
        GameObject::Create("Manager");
        GameObject::Create("A").SetTag("Fish");
        GameObject::Create("B").SetTag("Fish");
    });
    Scenes::Register(1, "Second", [] {
        GameObject::Create("C").SetTag("Fish");
        GameObject::Create("Hidden").SetActive(false);
    });
    Scenes::LoadNow(0);
    // Must come before the next load, which removes A and B but leaves this object.
    KeepAcrossScenes(*Scenes::Find("Manager"));
    ASSERT_EQ(Scenes::FindAllWithTag("Fish").size(), 2u);
    EXPECT_EQ(Scenes::FindWithTag("Fish")->name(), "A");

    Scenes::Load(1);
    EXPECT_NE(Scenes::Find("A"), nullptr) << "a load waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(Scenes::Find("A"), nullptr);
    EXPECT_NE(Scenes::Find("Manager"), nullptr);
    EXPECT_EQ(Scenes::Find("Hidden"), nullptr) << "inactive objects are not found";
    ASSERT_EQ(Scenes::Roots().size(), 2u);
    EXPECT_EQ(Scenes::Roots()[0]->name(), "C");
    EXPECT_EQ(Scenes::ActiveName(), "Second");
}

TEST_F(EngineFixture, AnExceptionInOneUpdateIsLoggedAndTheNextComponentStillUpdates) {
    int updates = 0;
    auto& bad = GameObject::Create("Bad").AddComponent<Counter>();
    // Both components count into the same variable, so the total of 2 after two frames comes from
    // Good alone.
    bad.updates = &updates;
    bad.fail = true;
    GameObject::Create("Good").AddComponent<Counter>().updates = &updates;
    Frames(2);
    EXPECT_EQ(updates, 2);
    auto errors = log.Texts(LogCapture::Level::Error);
    // One error per frame: a component that throws is not switched off and is called again in the
    // next frame.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Update"), std::string::npos);
    EXPECT_NE(errors[0].find("\"Bad\""), std::string::npos);
    EXPECT_NE(errors[0].find("broken update"), std::string::npos);
}
