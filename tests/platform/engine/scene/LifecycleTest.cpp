/*
 * Checks the order of the lifecycle calls on components, and how creation, activation and
 * destruction affect it. Recorder writes each call it receives into one shared journal, so calls
 * on different objects can be compared as a single sequence. Tests change the scene, run frames
 * where a call waits for them, and match the journal. The remaining tests cover template building
 * and component lookup.
 */
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace {
// Shared by all recorders and by the Killer below, so SetUp has to empty it or entries from an
// earlier test would remain.
std::vector<std::string> journal;

class Recorder : public Behaviour {
public:
    // Read at the moment of each call. On an active object OnCreate and OnEnable run inside
    // AddComponent, so a label set afterwards shows only from Start on.
    std::string label = "r";
    void OnCreate() override { journal.push_back(label + ".OnCreate"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void Update() override { journal.push_back(label + ".Update"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

class LifecycleTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        journal.clear();
    }
};
}  // namespace

TEST_F(LifecycleTest, CreationCallsRunInsideAddComponentAndStartWaitsForTheFrame) {
    GameObject& object = GameObject::Create("a");
    object.AddComponent<Recorder>();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnCreate", "r.OnEnable"}));
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnCreate", "r.OnEnable", "r.Start", "r.Update", "r.Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameChildrenFirst) {
    GameObject& parent = GameObject::Create("parent");
    parent.AddComponent<Recorder>().label = "p";
    GameObject& child = parent.AddChild("child");
    child.AddComponent<Recorder>().label = "c";
    Ref<GameObject> parentRef(&parent);
    Ref<Recorder> childRecorder(child.GetComponent<Recorder>());
    Frames(1);
    // Drops the creation and Start entries, leaving just the frames in which the killer acts.
    journal.clear();

    class Killer : public Behaviour {
    public:
        Ref<GameObject> target;
        void Update() override {
            // In the second frame the target is already gone, so the Ref is empty and nothing more
            // is written.
            if (!target) return;
            Destroy(*target);
            journal.push_back(target ? "still there" : "gone");
        }
    };
    GameObject& killerObject = GameObject::Create("killer");
    // Created last, so parent and child have had their Update before the killer destroys them.
    // "still there" shows that the object survives its own Destroy call until the frame's end.
    killerObject.AddComponent<Killer>().target = parentRef;
    Frames(2);

    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Update", "c.Update", "still there", "c.OnDisable", "c.OnDestroy",
                                                 "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(LifecycleTest, TemplateFieldsWinOverDefaultsBecauseCreationRunsAfterTheBuilder) {
    std::string seenInCreate;
    class Named : public Behaviour {
    public:
        std::string* seen = nullptr;
        std::string value = "default";
        void OnCreate() override {
            if (seen) *seen = value;
        }
    };
    // The builder sets fields after AddComponent returns, yet OnCreate sees "from template". So
    // creation calls are held back until the builder is done, unlike with AddComponent on a live
    // object.
    Template prefab = [&](GameObject& root) {
        root.SetName("Fish");
        auto& n = root.AddComponent<Named>();
        n.seen = &seenInCreate;
        n.value = "from template";
    };
    // glm::quat takes w first, so this is the identity rotation.
    GameObject& made = Instantiate(prefab, glm::vec3(1, 2, 0), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(seenInCreate, "from template");
    EXPECT_EQ(made.name(), "Fish");
    EXPECT_FLOAT_EQ(made.transform().position().y, 2.0f);
}

TEST_F(LifecycleTest, SetActiveRunsEnableAndDisableThroughTheHierarchy) {
    GameObject& panel = GameObject::Create("panel");
    GameObject& button = panel.AddChild("button");
    panel.SetActive(false);
    // With the panel off, creation has not run when the label is set, so even OnCreate is recorded
    // as "b".
    button.AddComponent<Recorder>().label = "b";
    EXPECT_TRUE(journal.empty()) << "an inactive object's components are not created yet";

    panel.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"b.OnCreate", "b.OnEnable"}));
    panel.SetActive(false);
    EXPECT_EQ(journal.back(), "b.OnDisable");
    // The button's own flag stays on; it is inactive only through its parent, which is why
    // switching the panel on is enough to enable it.
    EXPECT_FALSE(button.activeInHierarchy());
    EXPECT_TRUE(button.activeSelf());
}

TEST_F(LifecycleTest, FindsComponentsDepthFirstOptionallyAmongInactiveObjects) {
    GameObject& root = GameObject::Create("root");
    GameObject& hidden = root.AddChild("hidden");
    hidden.SetActive(false);
    auto& deep = hidden.AddComponent<Recorder>();
    GameObject& shown = root.AddChild("shown");
    auto& visible = shown.AddComponent<Recorder>();

    // The hidden branch comes first in child order. The default search skips it and finds the
    // second child's component; with true, the first match is the hidden one.
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &visible);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &deep);
    EXPECT_EQ(root.transform().Find("shown"), &shown.transform());
    EXPECT_EQ(root.transform().GetChild(0), &hidden.transform());
    EXPECT_EQ(root.transform().childCount(), 2);
}
