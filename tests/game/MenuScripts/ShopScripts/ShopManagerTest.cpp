/*
 * Opens the shop from the menu and checks prices, purchases, the mark on the selected card and the
 * messages logged for incomplete cards. A purchase has to agree in three places: the stored save,
 * the static fields of StateNameController and the labels on screen. SetMoney fixes the balance
 * first, then a test calls the manager's buy method or presses a card's button. The price tests
 * skip the save: they set the static fields and call the update method that works out cost and
 * label. A test that changes the save behind the shop goes back through LoadScene and OpenShop,
 * because the shop shows what the menu read.
 */
#include "DAL/Repositories/CurrentEquipmentRepository.h"
#include "DAL/Repositories/HookRepository.h"
#include "DAL/Repositories/ShipRepository.h"
#include "DAL/Repositories/StatisticsRepository.h"
#include "Scenes/ShopScene.h"
#include "support/ShopSceneFixture.h"

#include <SQLiteCpp/Database.h>
#include <functional>
#include <string>

using Assets::Scripts::DAL::Repositories::CurrentEquipmentRepository;
using Assets::Scripts::DAL::Repositories::HookRepository;
using Assets::Scripts::DAL::Repositories::ShipRepository;
using Assets::Scripts::DAL::Repositories::StatisticsRepository;
using Level = LogCapture::Level;

namespace {
// The shop opened from the menu on a new save.
class ShopManagerTest : public ShopSceneFixture<> {
protected:
    void SetUp() override {
        // The base class has to load the menu first, since the shop is entered from there.
        ShopSceneFixture::SetUp();
        OpenShop();
    }
    static std::string SpriteOf(Image* image) { return image && image->sprite ? image->sprite->name() : ""; }
    // Reads the child named "Image", which on a ship card holds the picture of its key. The card
    // must have that child; an empty image gives an empty name.
    static std::string KeyOf(GameObject* card) {
        return SpriteOf(card->transform().Find("Image")->gameObject().GetComponent<Image>());
    }
    std::string MoneyShown() const { return TextOf(shop->moneyText); }
    Color LineButtonColor() const { return shop->buyLineImage->color; }
    Color CapacityButtonColor() const { return shop->buyHookImage->color; }

    // The colour of a button whose card is selected or whose upgrade has reached its end; the
    // others are white.
    static inline const Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
};
}  // namespace

TEST_F(ShopManagerTest, TheFirstFrameShowsWhatTheMenuReadFromTheSaveAndACardPerRow) {
    SetMoney(1234.5f);
    CurrentEquipmentRepository::Instance().UpdateLineLength(-170.0f);
    CurrentEquipmentRepository::Instance().UpdateHookCapacity(3);
    // Back to the menu, which reads the save again, and into the shop once more.
    LoadScene();
    OpenShop();
    EXPECT_EQ(MoneyShown(), "1234.5 $");
    EXPECT_EQ(TextOf(shop->lineLengthValueText), "170m");
    // The price follows from what the player has now, not from the size of the next step: 170
    // metres cost 170 and a capacity of 3 costs 30, so the scene's multipliers are 1 and 10.
    EXPECT_EQ(TextOf(shop->lineLengthMoneyText), "170 $");
    EXPECT_EQ(TextOf(shop->hookCapacityValueText), "3");
    EXPECT_EQ(TextOf(shop->hookCapacityMoneyText), "30 $");

    // Table order; the first of each is owned and selected.
    ASSERT_EQ(Scenes::Find("BoatContent")->children().size(), 5u);
    ASSERT_EQ(Scenes::Find("HookContent")->children().size(), 20u);
    EXPECT_EQ(LabelOf(ShipCard(1)), "Selected");
    EXPECT_EQ(ColorOf(ShipCard(1)), kGrey);
    // An owned ship shows the "Unlocked" picture of its key, an unowned one the plain picture.
    EXPECT_EQ(KeyOf(ShipCard(1)), "Images/Boats/Keys/WoodKeyUnlocked");
    EXPECT_EQ(LabelOf(ShipCard(2)), "4000");
    EXPECT_EQ(ColorOf(ShipCard(2)), Color::white);
    EXPECT_EQ(KeyOf(ShipCard(2)), "Images/Boats/Keys/BronceKey");
    EXPECT_EQ(LabelOf(HookCard(1)), "Selected");
    EXPECT_EQ(LabelOf(HookCard(20)), "1300");
    EXPECT_EQ(SpriteOf(HookCard(11)->transform().GetChild(0)->gameObject().GetComponent<Image>()),
              "Images/HookImages/Hookstar");
    // These two slots remember the marked button of each list, so that the next choice can turn
    // that card back to "Select".
    EXPECT_EQ(shop->SelectedShipButtonAux.Get(), &ButtonOf(ShipCard(1)));
    EXPECT_EQ(shop->SelectedHookButtonAux.Get(), &ButtonOf(HookCard(1)));
    // The cards' names come from the string table by the rows' names.
    EXPECT_EQ(ShipCard(5)->transform().Find("Name")->gameObject().GetComponent<Text>()->text(), "Family Boat");
    EXPECT_EQ(HookCard(1)->transform().Find("Name")->gameObject().GetComponent<Text>()->text(), "Base Hook");
}

TEST_F(ShopManagerTest, TheLinePriceUsesTheScenesMultiplierBelow500MetresThen8Then12) {
    struct Case {
        float formula;
        float lineLength;
        int cost;
        const char* value;
    };
    // The cost is length times multiplier, cut to a whole number. At 499.9 the scene's 2 still
    // counts and 999.8 becomes 999; at exactly 500 the factor is 8, giving 4000, and at 1000 it is
    // 12. A length of 0 would cost nothing by that rule, so it has a fixed price of 500.
    const Case cases[] = {
        {2.0f, 0.0f, 500, "0m"},  // whatever the multiplier
        {2.0f, -75.0f, 150, "75m"},
        {1.5f, -75.0f, 112, "75m"},  // 112.5, truncated
        {2.0f, -499.9f, 999, "499.9m"},
        {2.0f, -500.0f, 4000, "500m"},
        {2.0f, -999.5f, 7996, "999.5m"},
        {2.0f, -1000.0f, 12000, "1000m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lineLength);
        shop->lineLengthFormula = c.formula;
        StateNameController::lineLength = c.lineLength;
        shop->updateLineButton();
        EXPECT_EQ(shop->lineLengthMoneyCost, c.cost);
        EXPECT_EQ(TextOf(shop->lineLengthMoneyText), std::to_string(c.cost) + " $");
        // The value drops the minus sign and keeps its fraction, unlike the cost.
        EXPECT_EQ(TextOf(shop->lineLengthValueText), c.value);
    }
}

TEST_F(ShopManagerTest, TheCapacityPriceUsesTheScenesMultiplierBelow40Then300Then500Then1000) {
    // A multiplier of 7 matches none of the fixed factors, so a capacity priced in the wrong band
    // shows up at once.
    shop->hookCapacityFormula = 7;
    // Far above the capacities tried below, so "Max!" does not take the place of a price.
    shop->maxhookCapacity = 1000;
    struct Case {
        int capacity;
        int cost;
    };
    // Each pair sits on both sides of a limit: 39 * 7 = 273 but 40 * 300 = 12000, 79 * 300 = 23700
    // but 80 * 500 = 40000, and 149 * 500 = 74500 but 150 * 1000 = 150000. Capacity 0 has a fixed
    // price of 200.
    const Case cases[] = {{0, 200}, {1, 7},       {39, 273},    {40, 12000},
                          {79, 23700}, {80, 40000}, {149, 74500}, {150, 150000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capacity);
        StateNameController::hookCapacity = c.capacity;
        shop->updateHookCapacityButton();
        EXPECT_EQ(shop->hookCapacityMoneyCost, c.cost);
        EXPECT_EQ(TextOf(shop->hookCapacityMoneyText), std::to_string(c.cost) + " $");
        EXPECT_EQ(TextOf(shop->hookCapacityValueText), std::to_string(c.capacity));
    }
}

TEST_F(ShopManagerTest, CapacityShowsMaxOneStepEarlyAndPassingTheMaximumOnlyLogs) {
    shop->maxhookCapacity = 10;
    SetMoney(10000.0f);
    // Two below the maximum, the last capacity that still shows a price: 8 * 10 = 80. At 9 one
    // more step would reach 10, and the label changes to "Max!".
    StateNameController::hookCapacity = 8;
    shop->updateHookCapacityButton();
    EXPECT_EQ(TextOf(shop->hookCapacityMoneyText), "80 $");
    EXPECT_EQ(CapacityButtonColor(), Color::white);
    EXPECT_TRUE(shop->hookCapacityStep->activeSelf()) << "what a step adds is shown beside its price";

    shop->buyHookCapacity(1);
    EXPECT_EQ(StateNameController::hookCapacity, 9);
    EXPECT_EQ(TextOf(shop->hookCapacityMoneyText), "Max!");
    EXPECT_EQ(CapacityButtonColor(), kGrey);
    EXPECT_FALSE(shop->hookCapacityStep->activeSelf()) << "no step is shown under Max!";
    EXPECT_FLOAT_EQ(StoredMoney(), 10000.0f - 80.0f);

    // Still for sale, once.
    shop->buyHookCapacity(1);
    EXPECT_EQ(StateNameController::hookCapacity, 10);
    EXPECT_EQ(CurrentEquipmentRepository::Instance().GetHookCapacity(), 10);
    // The second step costs 9 * 10 = 90 although its label read "Max!", so the cost must still be
    // worked out behind that label.
    EXPECT_FLOAT_EQ(StoredMoney(), 10000.0f - 80.0f - 90.0f);
    EXPECT_FLOAT_EQ(StateNameController::userMoney, StoredMoney());

    // Past it: the log only, also without the money, where the popup would otherwise show.
    for (float money : {10000.0f, 0.0f}) {
        SCOPED_TRACE(money);
        SetMoney(money);
        // Emptied so that the comparison with the full list below sees the messages of this one
        // attempt.
        log.Clear();
        // 10 + 1 is over the maximum. The limit has to be tested before the money, or the attempt
        // with an empty purse would open the popup.
        shop->buyHookCapacity(1);
        EXPECT_EQ(log.Entries(), (std::vector<LogCapture::Entry>{{Level::Info, "Se pasa del limite"}}));
        EXPECT_EQ(StateNameController::hookCapacity, 10);
        EXPECT_EQ(CurrentEquipmentRepository::Instance().GetHookCapacity(), 10);
        EXPECT_FLOAT_EQ(StoredMoney(), money);
        EXPECT_FALSE(PopUpShown());
    }
}

TEST_F(ShopManagerTest, LineShowsMaxWithinItsLast75MetresAndGreysOnlyAtTheMaximum) {
    shop->maxLineLength = 1500.0f;
    SetMoney(100000.0f);
    StateNameController::lineLength = -1350.0f;
    shop->updateLineButton();
    // 1350 * 12 = 16200. One more step of 75 ends at 1425, still short of 1500, so a price is
    // shown.
    EXPECT_EQ(TextOf(shop->lineLengthMoneyText), "16200 $");
    EXPECT_TRUE(shop->lineLengthStep->activeSelf());

    // The step is negative because the length grows downwards. From 1425 the next step would land
    // on 1500, which brings up "Max!" while the button stays white; the capacity button turns grey
    // together with its label.
    shop->buyLineLength(-75);
    EXPECT_FLOAT_EQ(StateNameController::lineLength, -1425.0f);
    EXPECT_EQ(TextOf(shop->lineLengthMoneyText), "Max!");
    EXPECT_EQ(LineButtonColor(), Color::white);
    EXPECT_FALSE(shop->lineLengthStep->activeSelf()) << "no step is shown under Max!";
    EXPECT_FLOAT_EQ(CurrentEquipmentRepository::Instance().GetLineLength(), -1425.0f);

    shop->buyLineLength(-75);
    EXPECT_FLOAT_EQ(StateNameController::lineLength, -1500.0f);
    EXPECT_EQ(LineButtonColor(), kGrey);
    // The second step was charged at the length it started from, 1425 * 12 = 17100.
    EXPECT_FLOAT_EQ(StoredMoney(), 100000.0f - 16200.0f - 17100.0f);

    log.Clear();
    // This would end at 1575, past the maximum, so nothing is stored or charged.
    shop->buyLineLength(-75);
    EXPECT_EQ(log.Entries(), (std::vector<LogCapture::Entry>{{Level::Info, "Se pasa del limite"}}));
    EXPECT_FLOAT_EQ(CurrentEquipmentRepository::Instance().GetLineLength(), -1500.0f);
    EXPECT_FLOAT_EQ(StoredMoney(), 100000.0f - 16200.0f - 17100.0f);
    EXPECT_FALSE(PopUpShown());
}

TEST_F(ShopManagerTest, ExactlyTheMoneyBuysAndOneLessShowsThePopupAndChangesNothing) {
    struct Case {
        const char* what;
        float price;
        std::function<void(ShopManager&)> buy;
        std::function<bool()> bought;
    };
    // Prices are those of a new save: a line of 75 at 1 per metre and a capacity of 1 at 10. The
    // bought checks ask the save, not the fields in memory. The shop is handed to buy at the time
    // of the call, because each case loads the scenes again.
    const Case cases[] = {
        {"line", 75.0f, [](ShopManager& s) { s.buyLineLength(ShopScene::kLineStep); },
         [] { return CurrentEquipmentRepository::Instance().GetLineLength() == -170.0f; }},
        {"capacity", 10.0f, [](ShopManager& s) { s.buyHookCapacity(ShopScene::kHookCapacityStep); },
         [] { return CurrentEquipmentRepository::Instance().GetHookCapacity() == 3; }},
        {"ship", 4000.0f, [](ShopManager&) { ButtonOf(ShipCard(2)).Press(); }, [] { return Owned("Ships", 2); }},
        {"hook", 650.0f, [](ShopManager&) { ButtonOf(HookCard(2)).Press(); }, [] { return Owned("Hooks", 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Scenes are built again but the save carries on, so what earlier cases bought stays
        // bought. That does not disturb the later ones, as each buys something different.
        LoadScene();
        OpenShop();
        // One short of the price, for example 74 for the line. Stored money and money in memory
        // must both stay at that amount.
        SetMoney(c.price - 1.0f);
        c.buy(*shop);
        EXPECT_TRUE(PopUpShown());
        EXPECT_FALSE(c.bought());
        EXPECT_FLOAT_EQ(StoredMoney(), c.price - 1.0f);
        EXPECT_FLOAT_EQ(StateNameController::userMoney, c.price - 1.0f);
        // The popup's own button closes it.
        Named("NoMoneyPopUp")->transform().Find("Popup")->Find("CloseButton")->gameObject().GetComponent<Button>()->Press();
        EXPECT_FALSE(PopUpShown());

        // Exactly the price is enough, so the comparison has to let equal amounts through and
        // leave 0.
        SetMoney(c.price);
        c.buy(*shop);
        EXPECT_TRUE(c.bought());
        EXPECT_FALSE(PopUpShown());
        EXPECT_FLOAT_EQ(StoredMoney(), 0.0f);
        EXPECT_FLOAT_EQ(StateNameController::userMoney, 0.0f);
        EXPECT_EQ(MoneyShown(), "0 $");
    }
}

TEST_F(ShopManagerTest, BuyingAShipPaysMovesTheMarkAndUnlocksItsKeySelectingAnOwnedOneOnlyStoresTheChoice) {
    SetMoney(5000.0f);
    ButtonOf(ShipCard(2)).Press();
    // 5000 less the ship's price of 4000.
    EXPECT_FLOAT_EQ(StateNameController::userMoney, 1000.0f);
    EXPECT_FLOAT_EQ(StoredMoney(), 1000.0f);
    EXPECT_EQ(MoneyShown(), "1000 $");
    EXPECT_TRUE(Owned("Ships", 2));
    EXPECT_EQ(CurrentEquipmentRepository::Instance().GetShipId(), 2);
    EXPECT_EQ(StateNameController::boatType, 2);
    EXPECT_TRUE(ShipCard(2)->GetComponent<ShipInfo>()->IsBought());
    EXPECT_EQ(KeyOf(ShipCard(2)), "Images/Boats/Keys/BronceKeyUnlocked");
    EXPECT_EQ(LabelOf(ShipCard(2)), "Selected");
    EXPECT_EQ(ColorOf(ShipCard(2)), kGrey);
    EXPECT_EQ(LabelOf(ShipCard(1)), "Select");
    EXPECT_EQ(ColorOf(ShipCard(1)), Color::white);
    // The labels and colours above change within the press itself; the coin is looked at after a
    // frame has run.
    Step();
    EXPECT_FALSE(ShipCard(2)->transform().Find("Button")->Find("Coin")->gameObject().activeSelf())
        << "no coin before a choice";
    EXPECT_TRUE(ShipCard(3)->transform().Find("Button")->Find("Coin")->gameObject().activeSelf());

    // The first boat again: stored, the mark moves back, the global choice stays.
    ButtonOf(ShipCard(1)).Press();
    EXPECT_EQ(CurrentEquipmentRepository::Instance().GetShipId(), 1);
    // Choosing an owned ship writes the save and moves the mark, so memory still says 2 while the
    // save says 1. Code that needs the current choice here has to ask the repository.
    EXPECT_EQ(StateNameController::boatType, 2);
    EXPECT_EQ(LabelOf(ShipCard(1)), "Selected");
    EXPECT_EQ(ColorOf(ShipCard(1)), kGrey);
    EXPECT_EQ(LabelOf(ShipCard(2)), "Select");
    EXPECT_EQ(ColorOf(ShipCard(2)), Color::white);
    EXPECT_FLOAT_EQ(StoredMoney(), 1000.0f);

    // The fifth boat sets its flag for good.
    SetMoney(18000.0f);
    ButtonOf(ShipCard(5)).Press();
    EXPECT_TRUE(StateNameController::isFifthBoatActive);
    ButtonOf(ShipCard(1)).Press();
    EXPECT_TRUE(StateNameController::isFifthBoatActive);
}

TEST_F(ShopManagerTest, AFractionalPriceShowsOnTheCardAndOnlyItsWholePartIsCharged) {
    // Changed directly in the database file, which cards already built do not notice; hence the
    // reload below.
    SQLite::Database(DatabaseFile(), SQLite::OPEN_READWRITE).exec("UPDATE Ships SET Price = 4500.75 WHERE Id = 3");
    LoadScene();
    OpenShop();
    EXPECT_EQ(LabelOf(ShipCard(3)), "4500.75");
    // Less than the 4500.75 on the card, yet enough: the price is cut to 4500 before it is
    // compared and charged, which leaves exactly 0.
    SetMoney(4500.0f);
    ButtonOf(ShipCard(3)).Press();
    EXPECT_TRUE(Owned("Ships", 3));
    EXPECT_FLOAT_EQ(StoredMoney(), 0.0f);
    EXPECT_EQ(MoneyShown(), "0 $");
}

TEST_F(ShopManagerTest, BuyingAHookPaysAndMovesTheMarkSelectingAnOwnedOneOnlyStoresTheChoice) {
    SetMoney(1000.0f);
    ButtonOf(HookCard(3)).Press();
    // The hook costs 700, so 300 of the 1000 are left.
    EXPECT_FLOAT_EQ(StoredMoney(), 300.0f);
    EXPECT_TRUE(Owned("Hooks", 3));
    EXPECT_EQ(CurrentEquipmentRepository::Instance().GetHookId(), 3);
    EXPECT_EQ(StateNameController::hookType, 3);
    EXPECT_EQ(LabelOf(HookCard(3)), "Selected");
    EXPECT_EQ(ColorOf(HookCard(3)), kGrey);
    EXPECT_EQ(LabelOf(HookCard(1)), "Select");
    EXPECT_EQ(ColorOf(HookCard(1)), Color::white);
    // The ships' mark is a slot of its own.
    EXPECT_EQ(LabelOf(ShipCard(1)), "Selected");

    ButtonOf(HookCard(1)).Press();
    EXPECT_EQ(CurrentEquipmentRepository::Instance().GetHookId(), 1);
    // As with ships, choosing an owned hook changes the save and the mark but not the field in
    // memory.
    EXPECT_EQ(StateNameController::hookType, 3);
    EXPECT_EQ(LabelOf(HookCard(1)), "Selected");
    EXPECT_EQ(LabelOf(HookCard(3)), "Select");
    EXPECT_FLOAT_EQ(StoredMoney(), 300.0f);
}

TEST_F(ShopManagerTest, CardsWithoutTheirPartsAreReportedAndTheListGoesOn) {
    // No ShipInfo: the card stays as the template made it.
    shop->boatPrefab = [](GameObject& card) { card.AddChild("Image").AddComponent<Image>(); };
    log.Clear();
    // One warning for each of the five rows shows that a card without its info does not end the
    // loop.
    shop->loadShips();
    EXPECT_EQ(log.Texts(Level::Warning), std::vector<std::string>(5, "El prefab no tiene el componente ShipInfo."));

    // No button: the key still goes on.
    shop->hookPrefab = [](GameObject& card) {
        // The picture goes on the card's first child, so the image has to be added before any
        // other child.
        card.AddChild("Image").AddComponent<Image>();
        card.AddComponent<HookInfo>();
    };
    log.Clear();
    shop->loadHooks();
    EXPECT_EQ(log.Texts(Level::Warning), std::vector<std::string>(20, "El prefab no tiene un botón."));
    // Cards are added in table order, so the last child belongs to the last row. Its picture
    // proves that a missing button does not stop the rest of the card from being filled in.
    GameObject* last = Scenes::Find("HookContent")->children().back().get();
    EXPECT_EQ(SpriteOf(last->transform().GetChild(0)->gameObject().GetComponent<Image>()),
              "Images/HookImages/DragonHook");

    log.Clear();
    // Has no info component and no button yet, so both purchases must stop at a warning before
    // they touch money or save.
    GameObject& bare = GameObject::Create("Bare");
    shop->buyShip(&bare);
    shop->buyHook(&bare);
    // The text says which slot the button is for. A null button is only logged.
    shop->updateHookAndShipButton(nullptr, "ship");
    Button& mute = bare.AddComponent<Button>();
    shop->updateHookAndShipButton(&mute, "hook");
    EXPECT_EQ(log.Entries(), (std::vector<LogCapture::Entry>{
                                 {Level::Warning, "El objeto no tiene un componente ShipInfo."},
                                 {Level::Warning, "El objeto no tiene un componente HookInfo."},
                                 {Level::Info, "El botón no está asignado."},
                                 {Level::Warning, "No se encontró un componente Text en el botón."},
                             }));
    // A button without a label still takes over the hook slot, and the card marked before goes
    // back to "Select"; only the labelling is left out.
    EXPECT_EQ(shop->SelectedHookButtonAux.Get(), &mute);
    EXPECT_EQ(LabelOf(HookCard(1)), "Select") << "the hook card marked before lost its mark";
}
