/*
 * Carries a purchase from request to delivery. InitiatePurchase notes the product in asked_ and
 * opens the dialog, Answer takes it out again and queues the outcome, and PollInput runs the
 * queue, so the listener is not called from inside a request. Deliver keeps what was not completed
 * in pendingPurchases_, which the next successful start empties and offers again. Queued calls
 * look the listener up when they run, since it may be gone by then.
 */
#include "purchasing/PurchaseService.h"

#include "engine/scene/ExceptionBoundary.h"
#include "localization/LocalizationService.h"

#include <algorithm>

namespace {
// The entry's text in the selected language, or the English word where there is none.
std::string Say(const LocalizedString& text, const std::string& english) {
    return text.IsEmpty() ? english : LocalizationService::TextOr(text.table(), text.entry(), english);
}

// Replaces the first marker only; a text without the marker comes back unchanged.
std::string Fill(std::string text, const std::string& marker, const std::string& value) {
    if (const auto at = text.find(marker); at != std::string::npos) text.replace(at, marker.size(), value);
    return text;
}
}  // namespace

PurchaseService::PurchaseService() : PurchaseService(Options{}) {}

PurchaseService::PurchaseService(Options options) : options(options) {}

PurchaseService::~PurchaseService() = default;

// Takes the listener and catalogue at once, but reads failInitialization when the queued call
// runs. A failed start leaves pendingPurchases_ as it was.
void PurchaseService::Initialize(const Ref<StoreListener>& listener, const ConfigurationBuilder& builder) {
    listener_ = listener;
    catalogue_ = builder.products();
    Later([this] {
        StoreListener* l = listener_.Get();
        if (!l) return;
        if (options.failInitialization) {
            l->OnInitializeFailed(PurchaseFailureReason::PurchasingUnavailable, "the store is not available");
            return;
        }
        l->OnInitialized(controller_);
        // What was bought but not delivered last time is offered again.
        std::vector<Product> again;
        // Deliver may push a product back onto pendingPurchases_, so looping over that vector
        // itself could invalidate its iterators.
        again.swap(pendingPurchases_);
        for (const Product& p : again) Deliver(p);
    });
}

void PurchaseService::InitiatePurchase(const std::string& productId) {
    auto known = std::find_if(catalogue_.begin(), catalogue_.end(), [&](const Product& p) { return p.id == productId; });
    if (known == catalogue_.end() || IsAsking()) {
        const Product product{productId, ProductType::Consumable};
        // An open dialog wins over an unknown id: the reason is then PurchasingUnavailable for
        // both.
        const auto reason = IsAsking() ? PurchaseFailureReason::PurchasingUnavailable
                                       : PurchaseFailureReason::ProductUnavailable;
        Later([this, product, reason] {
            if (StoreListener* l = listener_.Get()) l->OnPurchaseFailed(product, reason);
        });
        return;
    }
    asked_ = *known;
    if (options.answer) {
        const bool buy = *options.answer;
        Later([this, buy] { Answer(buy); });
        return;
    }
    OpenDialog(*asked_);
}

// A product without a display entry is asked for by its id and without a price. With the name Bait
// and the price 2 $, the English question reads "Buy Bait for 2 $?".
void PurchaseService::OpenDialog(const Product& product) {
    std::string question = "Buy \"" + product.id + "\"?";
    if (auto shown = displays_.find(product.id); shown != displays_.end()) {
        const std::string name = Say(shown->second.name, product.id);
        question = Fill(Fill(Say(dialogTexts.question, "Buy {0} for {1}?"), "{0}", name), "{1}", shown->second.price);
    }
    dialog_ = std::make_unique<ModalOverlay>("PurchaseDialog");
    dialog_->Box("Box", {0.0f, 0.0f}, {600.0f, 420.0f}, Color{0.97f, 0.97f, 0.97f, 1.0f});
    const Color ink{0.12f, 0.12f, 0.12f, 1.0f};
    dialog_->Label("Title", {0.0f, 140.0f}, {540.0f, 70.0f}, Say(dialogTexts.title, "Confirm purchase"), 40.0f, ink);
    dialog_->Label("Question", {0.0f, 40.0f}, {540.0f, 100.0f}, question, 32.0f, ink);
    dialog_->TextButton("Buy", {-130.0f, -120.0f}, {220.0f, 90.0f}, Say(dialogTexts.buy, "Buy"),
                        Color{0.2f, 0.6f, 0.3f, 1.0f}, [this] { Answer(true); });
    dialog_->TextButton("Cancel", {130.0f, -120.0f}, {220.0f, 90.0f}, Say(dialogTexts.cancel, "Cancel"),
                        Color{0.5f, 0.5f, 0.5f, 1.0f}, [this] { Answer(false); });
}

void PurchaseService::Answer(bool buy) {
    if (dialog_) dialog_.reset();
    // An answer counts once: a second call finds asked_ empty and queues nothing.
    if (!asked_) return;
    const Product product = *asked_;
    asked_.reset();
    Later([this, product, buy] {
        if (buy) {
            Deliver(product);
        } else if (StoreListener* l = listener_.Get()) {
            l->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
        }
    });
}

void PurchaseService::Deliver(const Product& product) {
    StoreListener* l = listener_.Get();
    // Starts as Pending, so a purchase is kept when the listener is gone or its call ends without
    // an answer.
    auto result = PurchaseProcessingResult::Pending;
    if (l) ExceptionBoundary::Run(nullptr, "purchase", [&] { result = l->ProcessPurchase(product); });
    if (result == PurchaseProcessingResult::Pending) pendingPurchases_.push_back(product);
}

void PurchaseService::PollInput() {
    std::vector<std::function<void()>> now;
    // Callbacks may queue more work; after the swap it lands outside the vector being looped over
    // and waits for the next PollInput.
    now.swap(queued_);
    for (auto& what : now) ExceptionBoundary::Run(nullptr, "store callback", what);
}
