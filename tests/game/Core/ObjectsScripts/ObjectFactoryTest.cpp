/*
 * Tests how the factory turns a kind and the hook's depth into a finished scene object. A creation
 * reads the hook's y as whole metres, draws one of the database rows whose band holds that depth,
 * copies the kind's template and gives the copy its record, picture and clip, plus a fitted
 * collider for creatures and treasures. The tests steer the draw by queuing a random word for a
 * row index, and ask the repository for the same depth to learn which row that index means. The
 * factory must therefore draw from the rows in the repository's order.
 */
#include "Core/ObjectsScripts/Fish.h"
#include "Core/ObjectsScripts/ObjectFactory.h"
#include "Core/ObjectsScripts/Trap.h"
#include "Core/ObjectsScripts/Treasure.h"
#include "DAL/Repositories/FishRepository.h"
#include "DAL/Repositories/TrapRepository.h"
#include "DAL/Repositories/TreasureRepository.h"
#include "engine/scene/Scenes.h"
#include "game/Core/ObjectsScripts/DiveObjectsFixture.h"
#include "support/ScriptedRandom.h"

#include <cmath>
#include <set>
#include <string>

using Assets::Scripts::DAL::Repositories::FishRepository;
using Assets::Scripts::DAL::Repositories::TrapRepository;
using Assets::Scripts::DAL::Repositories::TreasureRepository;

namespace {
// The factory of the dive with the three templates, whose own sprite is 2 x 1 units at 90 pixels
// per unit; the test's resources hold no creature art unless a test writes it.
class ObjectFactoryTest : public DiveObjectsFixture {
protected:
    // Depth 200 is the default because creatures, treasures and traps all have rows there. The
    // treasure's clip speed of 0.7 and the trap's 0.5 by 0.5 box are marker values: later checks
    // find them unchanged, which shows that the factory leaves them alone.
    void SetUp() override {
        DiveObjectsFixture::SetUp();
        hook = &GameObject::Create("Hook");
        hook->transform().SetPosition({0.0f, -200.0f, 0.0f});
        factory = &GameObject::Create("ObjectFactory").AddComponent<ObjectFactory>();
        factory->_hook = hook;
        factory->_fishObject = KindTemplate<Fish>("Fish", templateSprite);
        factory->_treasureObject = KindTemplate<Treasure>("Treasure", templateSprite, [](GameObject& root, Treasure&) {
            root.GetComponent<AnimationLoader>()->animationClipSpeed = 0.7f;
        });
        factory->_trapObject = KindTemplate<Trap>("Trap", templateSprite, [](GameObject& root, Trap&) {
            root.GetComponent<BoxCollider>()->size = {0.5f, 0.5f};
        });
    }

    void HookAt(float y) { hook->transform().SetPosition({0.0f, y, 0.0f}); }
    // Clears the scene's copies between cases.
    void Sweep(std::initializer_list<const char*> tags = {"Fish", "Treasure", "Trap"}) {
        for (const char* tag : tags)
            for (GameObject* o : Scenes::FindAllWithTag(tag)) Destroy(*o);
        Frames(1, 0.1f);
    }
    static int CountTagged(const char* tag) { return static_cast<int>(Scenes::FindAllWithTag(tag).size()); }
    // Test rows carry plain names of letters and digits, since the query helpers bind numbers only.
    void AddFishRow(const std::string& name, float minDepth, float maxDepth) {
        // The image name carries an extension because the factory drops it to form the resource
        // path. No art is written for these rows, so their copies keep the template's sprite.
        db->ExecuteQuery(
            "INSERT INTO Fish (Name, Image, Animation, MinDepth, MaxDepth, WasCaught, Price, Description, FishCount, "
            "AnimationSpeed) VALUES ('" + name + "', '" + name + ".png', '" + name + "', @min, @max, 0, 1, '', 0, 1)",
            {{"@min", minDepth}, {"@max", maxDepth}});
    }

    // Shared by all three templates, so comparing pointers later tells whether a copy kept its
    // template's picture.
    std::shared_ptr<Sprite> templateSprite = MakeSprite(180, 90, 90.0f);
    GameObject* hook = nullptr;
    ObjectFactory* factory = nullptr;
};

// q and -q stand for the same rotation, hence the absolute value. For unit quaternions the dot
// product is the cosine of half the angle between them, so the limit accepts about half a degree
// of difference.
bool SameRotation(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f; }
}  // namespace

// The depth is the hook's y negated with its fraction cut off: -75.6 gives 75 and -74.999 gives
// 74, so nothing is rounded up. A hook above zero, at 0.5, counts as depth 0.
TEST_F(ObjectFactoryTest, TheDepthIsTheHookDepthInWholeMetresAndEveryMatchingRowCanBePicked) {
    struct Case {
        float hookY;
        int depth;
    };
    const Case cases[] = {{-75.6f, 75}, {-75.0f, 75}, {-74.999f, 74}, {-0.4f, 0}, {0.5f, 0}, {-1600.9f, 1600}};
    for (const Case& c : cases) {
        // Rows that belong to that depth alone and to its neighbours tell which depth was asked.
        for (int d : {c.depth - 1, c.depth, c.depth + 1})
            if (d >= 0) AddFishRow("Only" + std::to_string(d), static_cast<float>(d), static_cast<float>(d));
        HookAt(c.hookY);
        const auto rows = FishRepository::Instance().GetFishByDepth(static_cast<float>(c.depth));
        std::set<std::string> picked;
        // Walking through every index proves that the whole list can be drawn, and that an index
        // means the same row to the factory and the repository.
        for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
            ScriptedRandom::Emit({ScriptedRandom::IndexWord(index, static_cast<int>(rows.size()))});
            Fish* fish = factory->Create<Fish>(ObjectType::Fish, {0.0f, -10.0f}, false);
            ASSERT_TRUE(fish && fish->fishInformation) << "hook y " << c.hookY;
            EXPECT_EQ(fish->fishInformation->Id, rows[index]->Id) << "hook y " << c.hookY << " index " << index;
            picked.insert(fish->fishInformation->Name);
        }
        EXPECT_TRUE(picked.count("Only" + std::to_string(c.depth))) << "hook y " << c.hookY;
        EXPECT_FALSE(picked.count("Only" + std::to_string(c.depth + 1))) << "hook y " << c.hookY;
        EXPECT_FALSE(picked.count("Only" + std::to_string(c.depth - 1))) << "hook y " << c.hookY;
        db->ExecuteQuery("DELETE FROM Fish WHERE Name LIKE 'Only%'");
        Sweep();
    }
}

// At -75.6 the factory asks for depth 75, so the band 70 to 75 still matches although the hook is
// already 0.6 m past its end, and 75 to 80 matches at its start. The band from 80 shows that rows
// outside are left out.
TEST_F(ObjectFactoryTest, BandsIncludeBothEndsAtTheHookDepth) {
    HookAt(-75.6f);
    AddFishRow("StartsAt80", 80, 90);
    AddFishRow("EndsAt75", 70, 75);
    AddFishRow("StartsAt75", 75, 80);
    const int count = static_cast<int>(FishRepository::Instance().GetFishByDepth(75).size());
    std::set<std::string> picked;
    for (int index = 0; index < count; ++index) {
        ScriptedRandom::Emit({ScriptedRandom::IndexWord(index, count)});
        picked.insert(factory->Create<Fish>(ObjectType::Fish, {0, -10}, false)->fishInformation->Name);
    }
    EXPECT_TRUE(picked.count("EndsAt75"));
    EXPECT_TRUE(picked.count("StartsAt75"));
    EXPECT_FALSE(picked.count("StartsAt80"));
}

// A copy from the right edge gets the factory's yaw plus 180, so yaw 30 gives 210 and -90 gives
// 90. One from the left edge gets yaw 0 whatever the factory's own yaw is, as the case of 30
// without isInMax shows.
TEST_F(ObjectFactoryTest, PlacesTheCopyAndTurnsThoseFromTheRightEdgeToSwimLeft) {
    struct Case {
        float factoryYaw;
        bool isInMax;
        float expectedYaw;
    };
    const Case cases[] = {{0, true, 180}, {0, false, 0}, {30, true, 210}, {30, false, 0}, {-90, true, 90}};
    for (const Case& c : cases) {
        factory->transform().SetEulerAngles({0.0f, c.factoryYaw, 0.0f});
        BasicObject* made = factory->Create(ObjectType::Treasure, {1.25f, -42.5f}, c.isInMax);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->transform().position(), glm::vec3(1.25f, -42.5f, 0.0f));
        EXPECT_TRUE(SameRotation(made->transform().rotation(), Transform::FromEuler({0.0f, c.expectedYaw, 0.0f})))
            << "factory yaw " << c.factoryYaw << " isInMax " << c.isInMax;
    }
    factory->transform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    Fish* fish = factory->Create<Fish>(ObjectType::Fish, {2.5f, -20.0f}, true);
    EXPECT_LT(fish->transform().right().x, -0.999f) << "faces -x, so it swims there";
}

TEST_F(ObjectFactoryTest, AdjustColliderFitsTheBoxToTheSpriteByItsDensity) {
    struct Case {
        const char* what;
        int widthPixels, heightPixels;
        float pixelsPerUnit, percentage;
        glm::vec2 size, offset;
    };
    const Case cases[] = {
        {"dense creature", 200, 100, 100, 0.3f, {2.0f, 1.0f}, {0.0f, 0.0f}},
        {"creature at 90", 180, 90, 90, 0.3f, {0.6f, 0.2f}, {-0.7f, 0.0f}},
        {"creature at 91", 182, 91, 91, 0.3f, {2.0f, 1.0f}, {0.0f, 0.0f}},
        {"treasure at 64", 128, 64, 64, 1.0f, {2.0f, 0.2f}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        for (bool templateHasBox : {true, false}) {
            GameObject& object = GameObject::Create(c.what);
            object.AddComponent<SpriteRenderer>().sprite = MakeSprite(c.widthPixels, c.heightPixels, c.pixelsPerUnit);
            // A 9 by 9 box fits no case, so a size left over from the template would show. Without
            // a box, one has to be added.
            if (templateHasBox) object.AddComponent<BoxCollider>().size = {9.0f, 9.0f};
            auto& basic = object.AddComponent<Fish>();
            factory->AdjustCollider(basic, c.percentage);
            auto* box = object.GetComponent<BoxCollider>();
            ASSERT_TRUE(box) << c.what;
            EXPECT_NEAR(box->size.x, c.size.x, 1e-5f) << c.what;
            EXPECT_NEAR(box->size.y, c.size.y, 1e-5f) << c.what;
            EXPECT_NEAR(box->offset.x, c.offset.x, 1e-5f) << c.what;
            EXPECT_NEAR(box->offset.y, c.offset.y, 1e-5f) << c.what;
            Destroy(object);
        }
    }

    // A renderer without a sprite gives nothing to measure, so no box may appear; a missing
    // renderer, checked below, is also logged.
    GameObject& blank = GameObject::Create("no sprite");
    blank.AddComponent<SpriteRenderer>();
    factory->AdjustCollider(blank.AddComponent<Fish>(), 0.3f);
    EXPECT_FALSE(blank.GetComponent<BoxCollider>()) << "no sprite: no box is added";

    GameObject& bare = GameObject::Create("no renderer");
    factory->AdjustCollider(bare.AddComponent<Fish>(), 0.3f);
    EXPECT_FALSE(bare.GetComponent<BoxCollider>());
    EXPECT_TRUE(log.Contains(LogCapture::Level::Error, "\"no renderer\" has no SpriteRenderer: its collider is left as it is"));
}

TEST_F(ObjectFactoryTest, EachKindGetsItsRecordSpriteClipAndBox) {
    // The first creature at 200 m has its art in the resources; treasures and traps have none.
    HookAt(-200.0f);
    const auto fishRows = FishRepository::Instance().GetFishByDepth(200);
    const auto treasureRows = TreasureRepository::Instance().GetTreasureByDepth(200);
    const auto trapRows = TrapRepository::Instance().GetTrapsByDepth(200);
    // Index 1 is drawn below for a treasure and a creature, so the data must hold at least two of
    // each at this depth.
    ASSERT_FALSE(fishRows.empty() || treasureRows.empty() || trapRows.empty());
    std::string fishImage = fishRows[0]->Image;
    // Written without the file ending, which is how the resource is addressed. The 150 by 60
    // pixels load at 100 per unit, so the box becomes 1.5 by 0.6.
    WriteImage("Images/fishImages/" + fishImage.substr(0, fishImage.size() - 4), 150, 60);

    ScriptedRandom::Emit({ScriptedRandom::IndexWord(0, static_cast<int>(fishRows.size()))});
    Fish* fish = factory->Create<Fish>(ObjectType::Fish, {-2.5f, -201.0f}, false);
    ASSERT_TRUE(fish);
    EXPECT_EQ(fish->fishInformation->Id, fishRows[0]->Id);
    auto* fishRenderer = fish->gameObject().GetComponent<SpriteRenderer>();
    EXPECT_EQ(fishRenderer->sprite->name(), "Images/fishImages/" + fishImage.substr(0, fishImage.size() - 4));
    auto* fishLoader = fish->gameObject().GetComponent<AnimationLoader>();
    EXPECT_EQ(fishLoader->animationClipAddress, fishRows[0]->Animation);
    EXPECT_FLOAT_EQ(fishLoader->animationClipSpeed, fishRows[0]->AnimationSpeed);
    auto* fishBox = fish->gameObject().GetComponent<BoxCollider>();
    EXPECT_NEAR(fishBox->size.x, 1.5f, 1e-5f) << "100 pixels per unit: the whole sprite";
    EXPECT_NEAR(fishBox->size.y, 0.6f, 1e-5f);
    EXPECT_TRUE(fishBox->isTrigger) << "the template's box is kept and fitted";

    // No art exists for this treasure: the missing resource is logged, the template's sprite
    // stays, and the box is then fitted to that sprite. Its density of 90 gives the band, 2 wide
    // and 0.2 high.
    ScriptedRandom::Emit({ScriptedRandom::IndexWord(1, static_cast<int>(treasureRows.size()))});
    Treasure* treasure = factory->Create<Treasure>(ObjectType::Treasure, {2.5f, -201.0f}, true);
    ASSERT_TRUE(treasure);
    EXPECT_EQ(treasure->treasureInformation->Id, treasureRows[1]->Id);
    EXPECT_EQ(treasure->gameObject().GetComponent<SpriteRenderer>()->sprite, templateSprite) << "no art: the template's";
    EXPECT_TRUE(log.Contains(LogCapture::Level::Error, "No se pudo encontrar el recurso: Images/treasureImages/" +
                                                           treasureRows[1]->Image.substr(0, treasureRows[1]->Image.size() - 4)));
    auto* treasureLoader = treasure->gameObject().GetComponent<AnimationLoader>();
    EXPECT_EQ(treasureLoader->animationClipAddress, treasureRows[1]->Animation);
    EXPECT_FLOAT_EQ(treasureLoader->animationClipSpeed, 0.7f) << "treasures keep the template's speed";
    auto* treasureBox = treasure->gameObject().GetComponent<BoxCollider>();
    EXPECT_NEAR(treasureBox->size.x, 2.0f, 1e-5f) << "the template's 90 ppu sprite, its whole width";
    EXPECT_NEAR(treasureBox->size.y, 0.2f, 1e-5f);
    EXPECT_NEAR(treasureBox->offset.x, 0.0f, 1e-5f);

    // The trap's row is drawn freely, so its clip is compared with whatever record it received.
    Trap* trap = factory->Create<Trap>(ObjectType::Trap, {2.5f, -201.0f}, true);
    ASSERT_TRUE(trap && trap->trapInformation);
    EXPECT_EQ(trap->gameObject().GetComponent<BoxCollider>()->size, glm::vec2(0.5f, 0.5f)) << "a trap's box is not fitted";
    EXPECT_EQ(trap->gameObject().GetComponent<AnimationLoader>()->animationClipAddress, trap->trapInformation->Animation);

    // A creature on the template's 90 ppu sprite gets the band over its left 30 %.
    ScriptedRandom::Emit({ScriptedRandom::IndexWord(1, static_cast<int>(fishRows.size()))});
    // No art was written for row 1, so the box is fitted to the template's 2 by 1 sprite. The same
    // kind got a full-size box above, so the density of the final sprite decides, not the kind.
    Fish* plain = factory->Create<Fish>(ObjectType::Fish, {-2.5f, -201.0f}, false);
    auto* plainBox = plain->gameObject().GetComponent<BoxCollider>();
    EXPECT_NEAR(plainBox->size.x, 0.6f, 1e-5f);
    EXPECT_NEAR(plainBox->size.y, 0.2f, 1e-5f);
    EXPECT_NEAR(plainBox->offset.x, -0.7f, 1e-5f);
}

// The flag is read when an object is made: copies made while it is set get the mask, one made
// earlier keeps None, and so does one made after it is cleared.
TEST_F(ObjectFactoryTest, WhileVisionIsReducedNewObjectsShowOnlyInsideTheMask) {
    BasicObject* before = factory->Create(ObjectType::Fish, {0, -10}, false);
    StateNameController::isVisionReduced = true;
    for (ObjectType kind : {ObjectType::Fish, ObjectType::Treasure, ObjectType::Trap}) {
        BasicObject* made = factory->Create(kind, {0, -10}, false);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->gameObject().GetComponent<SpriteRenderer>()->maskInteraction,
                  SpriteMaskInteraction::VisibleInsideMask);
    }
    EXPECT_EQ(before->gameObject().GetComponent<SpriteRenderer>()->maskInteraction, SpriteMaskInteraction::None)
        << "one made before the effect is left alone";
    StateNameController::isVisionReduced = false;
    EXPECT_EQ(factory->Create(ObjectType::Trap, {0, -10}, false)->gameObject().GetComponent<SpriteRenderer>()->maskInteraction,
              SpriteMaskInteraction::None);
}

// Finding no row is a normal outcome, not an error: Create returns null, adds no root object and
// logs nothing.
TEST_F(ObjectFactoryTest, NoRowForTheDepthOrAnUnknownKindBuildsNothingAndSaysNothing) {
    HookAt(-4.5f);  // no trap and no treasure lies this shallow
    const auto before = Scenes::Roots().size();
    log.Clear();
    EXPECT_FALSE(factory->Create(ObjectType::Trap, {0, -10}, false));
    EXPECT_FALSE(factory->Create(ObjectType::Treasure, {0, -10}, false));
    EXPECT_FALSE(factory->Create(static_cast<ObjectType>(7), {0, -10}, false));
    EXPECT_EQ(Scenes::Roots().size(), before);
    EXPECT_TRUE(log.Entries().empty());
    // A creature does live at this depth, so the nulls above come from the missing rows and the
    // unknown kind, not from a broken setup.
    EXPECT_TRUE(factory->Create(ObjectType::Fish, {0, -10}, false));
}

TEST_F(ObjectFactoryTest, AnUnfitTemplateOrSceneIsLoggedAndLeavesNothingBehind) {
    // The template still sets the tag, so a leftover copy would be counted by CountTagged.
    factory->_fishObject = [](GameObject& root) { root.SetTag("Fish"); };  // no Fish on it
    factory->_treasureObject = nullptr;
    EXPECT_FALSE(factory->Create(ObjectType::Fish, {0, -10}, false));
    EXPECT_FALSE(factory->Create(ObjectType::Treasure, {0, -10}, false));
    Frames(1, 0.1f);
    EXPECT_EQ(CountTagged("Fish"), 0) << "the half-made copy is gone";
    EXPECT_TRUE(log.Contains(LogCapture::Level::Error, "The creature template builds no Fish: nothing is built"));
    EXPECT_TRUE(log.Contains(LogCapture::Level::Error, "\"ObjectFactory\" has no treasure template: nothing is built"));

    // A trap template without clip loader or renderer still gives a trap, which keeps its looks.
    factory->_trapObject = [](GameObject& root) {
        root.SetName("plain trap");
        root.AddComponent<RigidBody>();
        root.AddComponent<Trap>();
    };
    Trap* trap = factory->Create<Trap>(ObjectType::Trap, {0, -10}, false);
    ASSERT_TRUE(trap);
    // The record is set all the same: missing picture and clip parts cost the object its looks,
    // not its data.
    EXPECT_TRUE(trap->trapInformation);
    EXPECT_TRUE(log.Contains(LogCapture::Level::Error, "\"plain trap\" has no AnimationLoader: it keeps its template's animation"));

    // Comes last because without a hook no depth is known and nothing more can be built.
    factory->_hook = nullptr;
    EXPECT_FALSE(factory->Create(ObjectType::Trap, {0, -10}, false));
    EXPECT_TRUE(log.Contains(LogCapture::Level::Error, "\"ObjectFactory\" has no hook to take the depth from: nothing is built"));
}
