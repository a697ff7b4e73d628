/*
 * Drives the purchase service through its dialog and its listener, and compares what the listener
 * was told. SetUp registers one product, "coins", initialises the store with a NotingListener and
 * runs a frame so that the controller arrives. A purchase then starts at the controller, is
 * confirmed or declined through Answer or a preset option, and reaches the listener's notes after
 * a further Step.
 */
#include "purchasing/PurchaseService.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace {
// A listener component that notes what the store says and answers purchases as told.
class NotingListener : public Behaviour, public StoreListener {
public:
    // Null until OnInitialized hands it over, so a purchase can only be started after that.
    StoreController* controller = nullptr;
    std::vector<std::string> notes;
    // Pending keeps the purchase open in the store, and Complete closes it. The second test
    // switches between the two.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;

    void OnInitialized(StoreController& c) override {
        controller = &c;
        notes.push_back("initialized");
    }
    void OnInitializeFailed(PurchaseFailureReason, const std::string&) override { notes.push_back("init failed"); }
    PurchaseProcessingResult ProcessPurchase(const Product& p) override {
        notes.push_back("bought " + p.id);
        return answer;
    }
    void OnPurchaseFailed(const Product& p, PurchaseFailureReason reason) override {
        // Only UserCancelled becomes "cancelled"; other reasons all read "refused".
        notes.push_back(std::string(reason == PurchaseFailureReason::UserCancelled ? "cancelled " : "refused ") + p.id);
    }
};

class PurchaseServiceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        store = &app->AddSystem<PurchaseService>();
        listener = &GameObject::Create("Store").AddComponent<NotingListener>();
        ConfigurationBuilder builder;
        builder.AddProduct("coins", ProductType::Consumable);
        store->Initialize(Ref<StoreListener>(listener), builder);
        // The step lets the store report back, so tests begin with "initialized" noted and the
        // controller set.
        Step();
    }
    void Step(int frames = 1) { app->RunFrames(frames, 0.1f); }
    PurchaseService* store = nullptr;
    NotingListener* listener = nullptr;
};
}  // namespace

TEST_F(PurchaseServiceTest, TheDialogBuysOrCancelsAndAnUnknownProductIsRefused) {
    ASSERT_NE(listener->controller, nullptr);
    listener->controller->InitiatePurchase("coins");
    EXPECT_TRUE(store->IsAsking()) << "the player is asked first";
    store->Answer(true);
    Step();
    listener->controller->InitiatePurchase("coins");
    store->Answer(false);
    Step();
    // "gems" was never given to the builder, so it is refused without a dialog and no Answer is
    // needed.
    listener->controller->InitiatePurchase("gems");
    Step();
    EXPECT_EQ(listener->notes, (std::vector<std::string>{"initialized", "bought coins", "cancelled coins", "refused gems"}));
}

TEST_F(PurchaseServiceTest, APurchaseLeftPendingIsOfferedAgainAtTheNextStart) {
    // A preset answer takes the place of the dialog, so this test calls no Answer.
    store->options.answer = true;
    listener->answer = PurchaseProcessingResult::Pending;
    listener->controller->InitiatePurchase("coins");
    Step(2);
    EXPECT_EQ(store->PendingPurchases().size(), 1u);
    listener->answer = PurchaseProcessingResult::Complete;
    ConfigurationBuilder builder;
    builder.AddProduct("coins", ProductType::Consumable);
    // Initialising again stands for the next start. The open purchase goes to the same listener
    // once more, which now completes it, so "bought coins" is noted twice and nothing stays
    // pending.
    store->Initialize(Ref<StoreListener>(listener), builder);
    Step();
    EXPECT_TRUE(store->PendingPurchases().empty());
    EXPECT_EQ(listener->notes.back(), "bought coins");
    EXPECT_EQ(std::count(listener->notes.begin(), listener->notes.end(), "bought coins"), 2);
}

TEST_F(PurchaseServiceTest, TheDialogNamesADescribedProductWithItsPriceAndKeepsEnglishWithoutTables) {
    auto dialogText = [](const std::string& label) {
        for (GameObject* kept : Scenes::KeptRoots())
            if (kept->name() == "PurchaseDialog")
                if (Transform* found = kept->transform().Find(label))
                    return found->gameObject().GetComponentInChildren<Text>(true)->text();
        return std::string("<none>");
    };
    // No string tables to speak from here: the English words, the name falling back to the id.
    store->dialogTexts = {{"UI", "Title"}, {"UI", "Question"}, {"UI", "Buy"}, {"UI", "Cancel"}};
    listener->controller->InitiatePurchase("coins");
    EXPECT_EQ(dialogText("Question"), "Buy \"coins\"?") << "a product the store knows nothing more of";
    EXPECT_EQ(dialogText("Title"), "Confirm purchase");
    EXPECT_EQ(dialogText("Buy"), "Buy");
    EXPECT_EQ(dialogText("Cancel"), "Cancel");
    // Closes the first dialog before the product is described, so the next purchase opens one with
    // the new wording.
    store->Answer(false);
    Step();
    // With a price the question changes from 'Buy "coins"?' to 'Buy coins for US$ 0.99?'. The name
    // is still the id, as there is no table to give "Coins" a text.
    store->DescribeProduct("coins", {{"UI", "Coins"}, "US$ 0.99"});
    listener->controller->InitiatePurchase("coins");
    EXPECT_EQ(dialogText("Question"), "Buy coins for US$ 0.99?");
    store->Answer(false);
    Step();
}
