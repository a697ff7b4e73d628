/*
 * Offers the catalogue in cItem to the store and turns each finished purchase into saved money and
 * a panel that shows it. Start fetches the repository, then hands the catalogue over; the store
 * answers through the listener callbacks. A purchase can start only after OnInitialized has
 * supplied the controller.
 */
#pragma once
#include "DAL/Repositories/StatisticsRepository.h"
#include "MonetizationScripts/ConsumableItem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "purchasing/StoreListener.h"

#include <string>
#include <vector>

// Sells the donations, consumable products that each add money, as the store's listener.
class DonationsManager : public Behaviour, public StoreListener {
public:
    // Scene settings.
    Ref<GameObject> donationsPanel;
    Ref<GameObject> specialPanel;
    Ref<GameObject> errorPanel;
    Ref<Text> moneyText;
    std::vector<ConsumableItem> cItem;

    // Null until OnInitialized; a product button pressed before then ends in onPurchaseFailed.
    StoreController* m_StoreController = nullptr;
    Assets::Scripts::DAL::Repositories::StatisticsRepository* _statisticsRepository = nullptr;

    void Start() override;
    void SetupBuilder();
    // Bound to the product buttons.
    void Consumable_Btn_Pressed(const std::string& id);

    void OnInitialized(StoreController& controller) override;
    void OnInitializeFailed(PurchaseFailureReason reason, const std::string& message) override;
    // Returns Complete once the money is saved, and Pending for an id that cItem does not hold.
    PurchaseProcessingResult ProcessPurchase(const Product& product) override;
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;

    void onPurchaseCompleted(int moneyToGift);
    void onPurchaseFailed();
};
