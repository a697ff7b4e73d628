/*
 * Runs donation purchases through the real scene: a test presses a product's button, the store
 * service answers with success or refusal, and the manager either credits the money or shows the
 * failure panel. The store's answer option picks the outcome, and Press lets two frames pass
 * before anything is checked. The money is then read back from the repository, from
 * StateNameController and from the texts on screen.
 */
#include "DAL/Repositories/StatisticsRepository.h"
#include "MonetizationScripts/DonationsManager.h"
#include "engine/ui/Button.h"
#include "purchasing/PurchaseService.h"
#include "support/MainSceneFixture.h"

using Assets::Scripts::DAL::Repositories::StatisticsRepository;

namespace {
class DonationsManagerTest : public MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        // Borrowed from the app, not owned. It stays usable after LoadScene, since the second test
        // still sets the answer through it on the rebuilt scene.
        store = app->GetSystem<PurchaseService>();
        store->options.answer = true;
        // Gives the manager the frames it needs to register with the store; a press that comes
        // earlier ends in the failure panel.
        Step(2);
    }
    DonationsManager& Donations() { return *Scenes::FindObjectOfType<DonationsManager>(); }
    void Press(const std::string& product) {
        // A finished purchase hides this panel, so it has to be shown again before the next press.
        Named("DonationsPanel")->SetActive(true);
        Named("DonationsPanel")->transform().Find("Panel/" + product)->gameObject().GetComponent<Button>()->onClick.Invoke();
        Step(2);
    }
    static float Stored() { return StatisticsRepository::Instance().GetUserMoney(); }
    static std::string SuccessText() { return Named("moneyText")->GetComponent<Text>()->text(); }
    PurchaseService* store = nullptr;
};
}  // namespace

TEST_F(DonationsManagerTest, EachProductAddsItsMoneyInMemoryAndInTheSaveBeforeItIsComplete) {
    StatisticsRepository::Instance().UpdateUserMoney(40.0f);
    StateNameController::userMoney = 40.0f;
    struct Case {
        const char* id;
        int money;
    };
    // Running total: 40 at the start, then 540, 2040 and 7040 after the three products, so a
    // purchase that replaced the money instead of adding to it would show.
    float expected = 40.0f;
    for (Case c : {Case{"donation.small", 500}, Case{"donation.medium", 1500}, Case{"donation.large", 5000}}) {
        SCOPED_TRACE(c.id);
        // Hidden again in each round, so that finding it active below proves this purchase opened
        // it and not the one before.
        Named("SuccessDonationPanel")->SetActive(false);
        Press(c.id);
        expected += static_cast<float>(c.money);
        EXPECT_FLOAT_EQ(Stored(), expected);
        EXPECT_FLOAT_EQ(StateNameController::userMoney, expected);
        EXPECT_EQ(Named("userMoney")->GetComponent<Text>()->text(), MainMenuManager::MoneyText(expected))
            << "the menu behind the panel shows the new money";
        EXPECT_EQ(SuccessText(), "+ " + std::to_string(c.money) + "$");
        EXPECT_TRUE(Named("SuccessDonationPanel")->activeSelf());
        EXPECT_FALSE(Named("DonationsPanel")->activeSelf());
    }
    EXPECT_TRUE(store->PendingPurchases().empty()) << "every purchase answered complete";
}

TEST_F(DonationsManagerTest, ACancelAnUnknownProductAndAPressBeforeTheStoreIsReady) {
    store->options.answer = false;
    Press("donation.small");
    EXPECT_TRUE(Named("PurchaseFailedPanel")->activeSelf());
    EXPECT_FLOAT_EQ(Stored(), 0.0f);

    // A product the store sells but the catalogue does not list: nothing paid, kept for later.
    Named("PurchaseFailedPanel")->SetActive(false);
    // Called directly, as there is no button for a product outside the catalogue. Pending leaves
    // the purchase open at the store, where Complete would close it without any money given.
    EXPECT_EQ(Donations().ProcessPurchase(Product{"donation.unknown", ProductType::Consumable}),
              PurchaseProcessingResult::Pending);
    EXPECT_TRUE(log.ContainsFragment(LogCapture::Level::Error, "donation.unknown"));
    EXPECT_FLOAT_EQ(Stored(), 0.0f);

    // The scene built again: until its store is ready, a press shows the failure at once.
    LoadScene();
    Press("donation.small");
    EXPECT_TRUE(Named("PurchaseFailedPanel")->activeSelf()) << "pressed before the store was ready";
    EXPECT_FLOAT_EQ(Stored(), 0.0f);
    Named("PurchaseFailedPanel")->SetActive(false);
    // The frames stepped by the press above have let the new scene register, so with a positive
    // answer the same button now pays its 500.
    store->options.answer = true;
    Named("SuccessDonationPanel")->SetActive(false);
    Press("donation.small");
    EXPECT_TRUE(Named("SuccessDonationPanel")->activeSelf()) << "registered again on the new scene's first frame";
    EXPECT_FLOAT_EQ(Stored(), 500.0f);
}

TEST_F(DonationsManagerTest, ACatalogueWithOneIdTwiceIsNotOffered) {
    DonationsManager& donations = Donations();
    // Emptied first, so that a controller left from the fixture's own start cannot be mistaken for
    // one obtained with the doubled catalogue.
    donations.m_StoreController = nullptr;
    // Only the id repeats one that is already on sale; the name is new, so the id alone must cause
    // the refusal.
    donations.cItem.push_back({"Twice", "donation.small", "", 0.99f, 1});
    donations.SetupBuilder();
    Step(2);
    EXPECT_EQ(donations.m_StoreController, nullptr);
    EXPECT_TRUE(log.ContainsFragment(LogCapture::Level::Error, "twice"));
    Press("donation.small");
    EXPECT_TRUE(Named("PurchaseFailedPanel")->activeSelf());
}
