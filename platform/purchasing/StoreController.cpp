/*
 * Forwards purchases from here, where PurchaseService is a complete type, unlike in the header.
 */
#include "purchasing/StoreController.h"

#include "purchasing/PurchaseService.h"

void StoreController::InitiatePurchase(const std::string& productId) { store_.InitiatePurchase(productId); }
