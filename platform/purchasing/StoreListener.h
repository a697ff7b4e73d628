#pragma once
#include "purchasing/Product.h"
#include "purchasing/PurchaseFailureReason.h"
#include "purchasing/PurchaseProcessingResult.h"

#include <string>

class StoreController;

// What the store calls back, on the main thread. Implemented by a scene component, which the
// store reaches only while it lives.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(StoreController& controller) = 0;
    virtual void OnInitializeFailed(PurchaseFailureReason reason, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};
