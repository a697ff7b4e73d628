/*
 * Writes a localized text into a label and rewrites it when the service reports another locale.
 * The setters, OnEnable and the listener all end in Refresh, which does nothing until both table
 * and entry are set. The subscription lasts from OnEnable to OnDisable or OnDestroy.
 */
#include "localization/LocalizedLabel.h"

#include "engine/scene/GameObject.h"
#include "localization/LocalizationService.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"

void LocalizedLabel::SetTable(std::string table) {
    reference_.SetTable(std::move(table));
    Refresh();
}

void LocalizedLabel::SetEntry(std::string entry) {
    reference_.SetEntry(std::move(entry));
    Refresh();
}

Text* LocalizedLabel::Label() const {
    if (auto* t = target.Get()) return t;
    return gameObject().GetComponent<Text>();
}

void LocalizedLabel::Refresh() {
    if (reference_.IsEmpty()) return;
    Text* label = Label();
    // While a template is still being built its label may come after this component.
    if (!label) return;
    auto* service = LocalizationService::TryInstance();
    if (!service) {
        Log::Error("LocalizedLabel on \"" + gameObject().name() + "\": there is no localisation service");
        return;
    }
    std::string text = service->GetLocalizedString(reference_.table(), reference_.entry());
    label->SetText(format ? format(text) : std::move(text));
}

void LocalizedLabel::OnEnable() {
    // Dropping any earlier subscription first keeps a repeated enable from leaving a listener
    // whose id is lost.
    Unsubscribe();
    if (auto* service = LocalizationService::TryInstance()) {
        Ref<LocalizedLabel> self(this);
        subscription_ = service->SelectedLocaleChanged.AddListener([self](const Locale&) {
            // The Ref is tested because the event may outlive this component.
            if (self) self->Refresh();
        });
        subscribedTo_ = service;
    }
    Refresh();
}

void LocalizedLabel::OnDisable() { Unsubscribe(); }
void LocalizedLabel::OnDestroy() { Unsubscribe(); }

void LocalizedLabel::Unsubscribe() {
    // Only the service it joined, and only while that one still runs.
    if (subscribedTo_ && LocalizationService::TryInstance() == subscribedTo_)
        subscribedTo_->SelectedLocaleChanged.RemoveListener(subscription_);
    // Clearing both makes a second call harmless, as when OnDestroy follows OnDisable.
    subscribedTo_ = nullptr;
    subscription_ = 0;
}
