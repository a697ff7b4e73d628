#pragma once

// A listener's answer to a purchase: complete once what was bought is safely delivered; pending
// makes the store offer it again at the next start.
enum class PurchaseProcessingResult { Complete, Pending };
