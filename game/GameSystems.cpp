#include "GameSystems.h"

#include "ads/RewardedVideoService.h"
#include "engine/app/Application.h"
#include "purchasing/PurchaseService.h"
#include "engine/app/StandardSystems.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "localization/LocalizationService.h"

void GameSystems::Install(Application& app) {
    StandardSystems::Install(app);
    // Also without a window: it runs the visibility check the dive relies on.
    app.AddSystem<RenderSystem>();
    app.AddSystem<LocalizationService>();
    // After the renderer, which draws it as an overlay, and after the input it reads.
    app.AddSystem<UiSystem>();
    // The local stand-ins for the ad network and the store.
    app.AddSystem<RewardedVideoService>();
    auto& store = app.AddSystem<PurchaseService>();
    store.dialogTexts = {
        {"UI", "PurchaseConfirmTitle"}, {"UI", "PurchaseConfirmText"}, {"UI", "ShopBuy"}, {"UI", "ButtonCancel"}};
}
