/*
 * Checks when overlapping BoxColliders make PhysicsSystem call OnTriggerEnter, and on whom.
 * ContactRecorder writes each call into the shared list contacts, which the fixture empties before
 * each test; tests place boxes, run frames and compare that list. A contact needs a trigger in the
 * pair, is reported to both sides on the frame the overlap begins, and is not repeated until the
 * overlap has been broken.
 */
#include "engine/scene/Behaviour.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineFixture.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {
// Every contact as "receiver<-other".
std::vector<std::string> contacts;

class ContactRecorder : public Behaviour {
public:
    void OnTriggerEnter(BoxCollider& other) override { contacts.push_back(name() + "<-" + other.name()); }
};

class TriggerContactTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        app->AddSystem<PhysicsSystem>();
        contacts.clear();
    }

    // Each box gets a recorder, so a contact between two of them adds two lines, one per side.
    static GameObject& Box(const std::string& name, glm::vec3 position, bool trigger, glm::vec2 size = {1, 1}) {
        GameObject& o = GameObject::Create(name);
        o.transform().SetPosition(position);
        auto& box = o.AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        o.AddComponent<ContactRecorder>();
        return o;
    }
};
}  // namespace

TEST_F(TriggerContactTest, EnterFiresOnTheFirstFrameOfEachOverlapOnBothObjects) {
    GameObject& hook = Box("hook", {0, 0, 0}, true);
    GameObject& fish = Box("fish", {5, 0, 0}, false);
    (void)hook;
    // Per frame: the fish's x, and how many contacts have been reported after that frame.
    struct Step {
        float x;
        std::size_t reported;
    };
    // Both boxes are 1 wide, so they overlap while the distance is under 0.5 + 0.5 = 1. Each new
    // overlap adds two entries; 0.5 to -0.99 adds none as the overlap goes on, -1.01 ends it
    // unreported, and -0.5 starts another.
    const std::vector<Step> steps = {
        {5.0f, 0}, {0.9f, 2}, {0.5f, 2}, {0.0f, 2}, {-0.99f, 2}, {-1.01f, 2}, {-0.5f, 4}, {-0.4f, 4}, {3.0f, 4},
    };
    for (const Step& step : steps) {
        fish.transform().SetPosition({step.x, 0, 0});
        Frames(1);
        EXPECT_EQ(contacts.size(), step.reported) << "fish at x " << step.x;
    }
    // In each pair the object created first hears first.
    EXPECT_EQ(contacts, (std::vector<std::string>{"hook<-fish", "fish<-hook", "hook<-fish", "fish<-hook"}));
}

TEST_F(TriggerContactTest, TwoSolidBoxesNeverReport) {
    Box("a", {0, 0, 0}, false);
    Box("b", {0.2f, 0, 0}, false);
    Frames(3);
    EXPECT_TRUE(contacts.empty());
}

TEST_F(TriggerContactTest, IgnoredLayersNeverTouchOtherLayersStillDo) {
    GameObject& a = Box("a", {0, 0, 0}, true);
    GameObject& b = Box("b", {0.5f, 0, 0}, false);
    GameObject& c = Box("c", {-0.5f, 0, 0}, false);
    a.SetLayer(8);
    b.SetLayer(8);
    c.SetLayer(9);
    // a and b overlap but share layer 8; c on layer 9 overlaps a and is still reported. b and c
    // are both solid, so they never report each other.
    Physics2D::IgnoreLayerCollision(8, 8);
    Frames(2);
    EXPECT_EQ(contacts, (std::vector<std::string>{"a<-c", "c<-a"}));

    // Lifting the rule on boxes that already overlap is a new contact.
    contacts.clear();
    // The false lifts the rule. a and c overlap as before, so only a and b are new.
    Physics2D::IgnoreLayerCollision(8, 8, false);
    Frames(1);
    EXPECT_EQ(contacts, (std::vector<std::string>{"a<-b", "b<-a"}));
}

TEST_F(TriggerContactTest, IgnoringTwoDifferentLayersIsSymmetric) {
    Physics2D::IgnoreLayerCollision(3, 5);
    // The rule holds in either order of the layers, and ignoring 3 with 5 does not make 3 ignore
    // itself.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(5, 3));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 3));
    GameObject& a = Box("a", {0, 0, 0}, true);
    GameObject& b = Box("b", {0, 0, 0}, true);
    a.SetLayer(5);
    b.SetLayer(3);
    Frames(2);
    EXPECT_TRUE(contacts.empty());
    EXPECT_THROW(Physics2D::IgnoreLayerCollision(32, 0), std::out_of_range);
}

TEST_F(TriggerContactTest, TheBoxFollowsTheWholeTransform) {
    // A 2 x 0.2 box with offset (1, 0) on an object at the origin; a small probe trigger at `probe`.
    struct Case {
        const char* what;
        glm::vec3 euler;
        glm::vec3 scale;
        glm::vec3 probe;
        bool touches;
    };
    // Unturned, the box covers x 0 to 2 and y -0.1 to 0.1; the half turn moves it to x -2 to 0,
    // and doubling the scale stretches it to x 4, past 3.8. At 45 degrees the point (1.3, 0.2) is
    // about 0.78 from the box's centre line, yet inside its upright bounds, so testing those
    // bounds alone would fail this row.
    const std::vector<Case> cases = {
        {"unturned, offset to the right", {0, 0, 0}, {1, 1, 1}, {1.8f, 0, 0}, true},
        {"unturned, nothing on the left", {0, 0, 0}, {1, 1, 1}, {-0.5f, 0, 0}, false},
        {"mirrored: the offset flips to the left", {0, 180, 0}, {1, 1, 1}, {-1.8f, 0, 0}, true},
        {"mirrored: nothing left on the right", {0, 180, 0}, {1, 1, 1}, {1.8f, 0, 0}, false},
        {"turned 90 about z: the box stands up", {0, 0, 90}, {1, 1, 1}, {0, 1.8f, 0}, true},
        {"turned 90 about z: not along x", {0, 0, 90}, {1, 1, 1}, {1.8f, 0, 0}, false},
        {"scaled twice: reaches further", {0, 0, 0}, {2, 2, 1}, {3.8f, 0, 0}, true},
        {"turned 45 about z: inside the box's x range, off the slanted box", {0, 0, 45}, {1, 1, 1}, {1.3f, 0.2f, 0}, false},
        {"turned 45 about z: on the slanted box", {0, 0, 45}, {1, 1, 1}, {1.0f, 1.0f, 0}, true},
    };
    for (const Case& c : cases) {
        contacts.clear();
        GameObject& body = Box("body", {0, 0, 0}, false, {2.0f, 0.2f});
        body.GetComponent<BoxCollider>()->offset = {1.0f, 0.0f};
        body.transform().SetEulerAngles(c.euler);
        body.transform().SetLocalScale(c.scale);
        GameObject& probe = Box("probe", c.probe, true, {0.1f, 0.1f});
        Frames(1);
        EXPECT_EQ(!contacts.empty(), c.touches) << c.what;
        // Both objects go, and a frame passes, before the next case, or its contacts could include
        // these boxes.
        Destroy(body);
        Destroy(probe);
        Frames(1);
    }
}

TEST_F(TriggerContactTest, AChildBoxUsesItsParentsTransform) {
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 180, 0});
    GameObject& child = parent.AddChild("child");
    // The parent's half turn maps local x 2 to world 10 - 2 = 8, where the probe sits; without the
    // turn the child would be at 12.
    child.transform().SetLocalPosition({2, 0, 0});
    child.AddComponent<BoxCollider>().isTrigger = true;
    child.AddComponent<ContactRecorder>();
    Box("probe", {8, 0, 0}, false, {0.2f, 0.2f});
    Frames(1);
    EXPECT_EQ(contacts, (std::vector<std::string>{"child<-probe", "probe<-child"}));
}

TEST_F(TriggerContactTest, SwitchedOffBoxesAndInactiveObjectsTouchNothingAndTouchAgainWhenBack) {
    GameObject& a = Box("a", {0, 0, 0}, true);
    GameObject& b = Box("b", {0, 0, 0}, false);
    b.GetComponent<BoxCollider>()->SetEnabled(false);
    Frames(2);
    EXPECT_TRUE(contacts.empty());
    b.GetComponent<BoxCollider>()->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(contacts.size(), 2u);

    a.SetActive(false);
    // This frame, run while a is inactive, ends the old contact; after it a counts as newly
    // touching, which adds two more entries.
    Frames(1);
    a.SetActive(true);
    Frames(1);
    EXPECT_EQ(contacts.size(), 4u);
}

TEST_F(TriggerContactTest, ABoxAddedAtRunTimeTouchesAtTheNextStep) {
    Box("hook", {0, 0, 0}, true);
    GameObject& late = GameObject::Create("late");
    late.AddComponent<ContactRecorder>();
    Frames(1);
    EXPECT_EQ(late.GetComponent<BoxCollider>(), nullptr);
    late.AddComponent<BoxCollider>();
    Frames(1);
    EXPECT_EQ(contacts, (std::vector<std::string>{"hook<-late", "late<-hook"}));
}

TEST_F(TriggerContactTest, AFailingHandlerIsLoggedAndTheOtherSideStillHearsOfIt) {
    class Thrower : public Behaviour {
    public:
        void OnTriggerEnter(BoxCollider&) override { throw std::runtime_error("boom"); }
    };
    GameObject& a = Box("a", {0, 0, 0}, true);
    // Box gave a its recorder already, so a has two handlers; the exception must not cost the
    // recorder its line, stop b's call or escape from the frame.
    a.AddComponent<Thrower>();
    Box("b", {0, 0, 0}, false);
    Frames(1);
    EXPECT_EQ(contacts, (std::vector<std::string>{"a<-b", "b<-a"}));
    EXPECT_TRUE(log.ContainsFragment(LogCapture::Level::Error, "boom"));
}

TEST_F(TriggerContactTest, ABodyCrossingAtSpeedReportsOnce) {
    Box("hook", {0, 0, 0}, true);
    GameObject& fish = Box("fish", {-3, 0, 0}, false);
    auto& body = fish.AddComponent<RigidBody>();
    body.gravityScale = 0;
    body.velocity = {1.0f, 0};
    // The body moves 1.0 * 0.5 = 0.5 a frame. At -0.5, 0 and 0.5 it overlaps the hook, yet the
    // contact is reported once.
    Frames(12, 0.5f);  // from x -3 to x 3, overlapping on several frames
    EXPECT_EQ(contacts, (std::vector<std::string>{"hook<-fish", "fish<-hook"}));
}

TEST_F(TriggerContactTest, ALongLineOfBoxesReportsTheSameContactsWhicheverWayItLies) {
    // Boxes one unit across, in creation order: where each sits along the line, and its length.
    struct Along {
        const char* name;
        float at, length;
    };
    const std::vector<Along> line = {
        {"c", 2.0f, 1}, {"a", 0.0f, 1}, {"long", 3.0f, 8}, {"b", 0.9f, 1}, {"d", 5.0f, 1}, {"far", 20.0f, 1},
    };
    // long covers -1 to 7 along the line, so it meets c, a, b and d. a ends at 0.5 and b starts at
    // 0.4, so they meet; b ends at 1.4, short of c at 1.5. The pairs come in creation order, the
    // earlier box first.
    const std::vector<std::string> allPairs = {"c<-long", "long<-c", "a<-long", "long<-a", "a<-b",
                                               "b<-a",    "long<-b", "b<-long", "long<-d", "d<-long"};
    std::vector<GameObject*> objects;
    for (const Along& box : line) objects.push_back(&Box(box.name, {0, 0, 0}, true));

    struct Step {
        const char* what;
        bool upright;  // along y, else along x
        float spread;  // multiplies the places along the line
        std::vector<std::string> reported;
    };
    // Only new overlaps are listed. The row reports the pairs again because the step before it
    // pulled them apart; the last two steps report nothing because the pairs touch from frame to
    // frame, even though the line turns.
    const std::vector<Step> steps = {
        {"a column", true, 1, allPairs},
        {"the column pulled apart", true, 10, {}},
        {"a row: the sweep turns", false, 1, allPairs},
        {"still the row", false, 1, {}},
        {"a column again, straight from the row: the same pairs still touch", true, 1, {}},
    };
    for (const Step& step : steps) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            const float at = line[i].at * step.spread;
            objects[i]->transform().SetPosition(step.upright ? glm::vec3(0, at, 0) : glm::vec3(at, 0, 0));
            objects[i]->GetComponent<BoxCollider>()->size =
                step.upright ? glm::vec2(1, line[i].length) : glm::vec2(line[i].length, 1);
        }
        contacts.clear();
        Frames(1);
        EXPECT_EQ(contacts, step.reported) << step.what;
    }
}
