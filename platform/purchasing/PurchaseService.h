#pragma once
#include "engine/base/CurrentInstance.h"
#include "engine/scene/EngineSystem.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ModalOverlay.h"
#include "localization/LocalizedString.h"
#include "purchasing/ConfigurationBuilder.h"
#include "purchasing/StoreController.h"
#include "purchasing/StoreListener.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The in-app store on this machine: no network and no payment; a purchase asks for confirmation
// in a dialog over the game. Callbacks arrive on the main thread in a later frame. A purchase its
// listener leaves pending is offered to the listener again when the store starts next.
class PurchaseService : public EngineSystem {
public:
    struct Options {
        // Tests answer the dialog: true buys, false cancels; unset, the player answers.
        std::optional<bool> answer;
        bool failInitialization = false;
    };

    // The dialog's words, from the game's string tables; an empty reference (or an entry the
    // tables lack) keeps the English word. The question has the product's name as {0} and its
    // price as {1}.
    struct DialogTexts {
        LocalizedString title, question, buy, cancel;
    };
    // What the store shows of a product: its name in the player's language and its price.
    struct ProductDisplay {
        LocalizedString name;
        std::string price;
    };

    PurchaseService();
    explicit PurchaseService(Options options);
    ~PurchaseService() override;

    static PurchaseService* TryInstance() { return CurrentInstance<PurchaseService>::Get(); }

    void Initialize(const Ref<StoreListener>& listener, const ConfigurationBuilder& builder);
    void InitiatePurchase(const std::string& productId);
    bool IsAsking() const { return dialog_ && dialog_->IsOpen(); }
    // The dialog's buttons (also for tests).
    void Answer(bool buy);
    const std::vector<Product>& PendingPurchases() const { return pendingPurchases_; }

    Options options;
    DialogTexts dialogTexts;
    // Set up in the store beside the catalogue; a product without one is asked for by its id.
    void DescribeProduct(const std::string& productId, ProductDisplay display) {
        displays_[productId] = std::move(display);
    }

    void PollInput() override;

private:
    void Later(std::function<void()> what) { queued_.push_back(std::move(what)); }
    void Deliver(const Product& product);
    void OpenDialog(const Product& product);

    std::map<std::string, ProductDisplay> displays_;
    Ref<StoreListener> listener_;
    std::vector<Product> catalogue_;
    StoreController controller_{*this};
    std::vector<std::function<void()>> queued_;
    std::unique_ptr<ModalOverlay> dialog_;
    std::optional<Product> asked_;
    std::vector<Product> pendingPurchases_;
    CurrentInstance<PurchaseService> current_{this};
};
