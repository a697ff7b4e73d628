#pragma once

// Why the store did not sell, or did not start.
enum class PurchaseFailureReason { UserCancelled, ProductUnavailable, PurchasingUnavailable };
