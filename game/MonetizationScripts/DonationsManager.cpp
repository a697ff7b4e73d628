#include "MonetizationScripts/DonationsManager.h"

#include "DAL/SaveTransaction.h"
#include "MenuScripts/MainMenuManager.h"
#include "StateNameController.h"
#include "engine/base/Log.h"
#include "purchasing/ConfigurationBuilder.h"
#include "purchasing/PurchaseService.h"

#include <set>

using Assets::Scripts::DAL::Repositories::StatisticsRepository;

void DonationsManager::Start() {
    _statisticsRepository = &StatisticsRepository::Instance();
    SetupBuilder();
}

void DonationsManager::SetupBuilder() {
    // Two products of one id would pay twice for one purchase: such a catalogue is not offered.
    std::set<std::string> ids;
    for (const ConsumableItem& item : cItem) {
        if (!ids.insert(item.id).second) {
            Log::Error("Donations: the catalogue lists \"" + item.id + "\" twice; the store is not started");
            return;
        }
    }
    PurchaseService* store = PurchaseService::TryInstance();
    if (!store) return;
    ConfigurationBuilder builder;
    for (const ConsumableItem& item : cItem) builder.AddProduct(item.id, ProductType::Consumable);
    store->Initialize(Ref<StoreListener>(this), builder);
}

void DonationsManager::Consumable_Btn_Pressed(const std::string& id) {
    // Pressed before the store is ready: say so instead of doing nothing.
    if (!m_StoreController) {
        onPurchaseFailed();
        return;
    }
    m_StoreController->InitiatePurchase(id);
}

void DonationsManager::OnInitialized(StoreController& controller) {
    Log::Info("Success");
    m_StoreController = &controller;
}

void DonationsManager::OnInitializeFailed(PurchaseFailureReason, const std::string&) { onPurchaseFailed(); }

PurchaseProcessingResult DonationsManager::ProcessPurchase(const Product& product) {
    Log::Info("Purchase Completed " + product.id);
    bool paid = false;
    for (const ConsumableItem& item : cItem)
        if (item.id == product.id) {
            onPurchaseCompleted(item.moneyToGift);
            paid = true;
        }
    if (!paid) {
        // Nothing was delivered: the store keeps it and offers it again.
        Log::Error("Donations: no product \"" + product.id + "\" in the catalogue; the purchase stays pending");
        return PurchaseProcessingResult::Pending;
    }
    // Only now: the money is stored.
    return PurchaseProcessingResult::Complete;
}

void DonationsManager::OnPurchaseFailed(const Product&, PurchaseFailureReason) { onPurchaseFailed(); }

void DonationsManager::onPurchaseCompleted(int moneyToGift) {
    // Saved first: a failed save must neither show the gift nor spend it from memory.
    SaveTransaction transaction;
    _statisticsRepository->UpdateUserMoney(static_cast<float>(moneyToGift));
    transaction.Commit();
    if (donationsPanel) donationsPanel->SetActive(false);
    if (specialPanel) specialPanel->SetActive(true);
    if (moneyText) moneyText->SetText("+ " + std::to_string(moneyToGift) + "$");
    StateNameController::userMoney += static_cast<float>(moneyToGift);
    // The menu behind the panel shows the new money at once, as the rewards do.
    MainMenuManager::ShowMoney();
}

void DonationsManager::onPurchaseFailed() {
    if (donationsPanel) donationsPanel->SetActive(false);
    if (errorPanel) errorPanel->SetActive(true);
}
