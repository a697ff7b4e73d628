#pragma once
#include <string>

class PurchaseService;

// What the store hands its listener once it is ready: the way to start a purchase.
class StoreController {
public:
    explicit StoreController(PurchaseService& store) : store_(store) {}
    void InitiatePurchase(const std::string& productId);

private:
    PurchaseService& store_;
};
