#include "purchasing/PurchaseService.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Behaviour.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace {
// A listener component that notes what the store says and answers purchases as told.
class NotingListener : public Behaviour, public StoreListener {
public:
    StoreController* controller = nullptr;
    std::vector<std::string> notes;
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
    listener->controller->InitiatePurchase("gems");
    Step();
    EXPECT_EQ(listener->notes, (std::vector<std::string>{"initialized", "bought coins", "cancelled coins", "refused gems"}));
}

TEST_F(PurchaseServiceTest, APurchaseLeftPendingIsOfferedAgainAtTheNextStart) {
    store->options.answer = true;
    listener->answer = PurchaseProcessingResult::Pending;
    listener->controller->InitiatePurchase("coins");
    Step(2);
    EXPECT_EQ(store->PendingPurchases().size(), 1u);
    listener->answer = PurchaseProcessingResult::Complete;
    ConfigurationBuilder builder;
    builder.AddProduct("coins", ProductType::Consumable);
    store->Initialize(Ref<StoreListener>(listener), builder);
    Step();
    EXPECT_TRUE(store->PendingPurchases().empty());
    EXPECT_EQ(listener->notes.back(), "bought coins");
    EXPECT_EQ(std::count(listener->notes.begin(), listener->notes.end(), "bought coins"), 2);
}
