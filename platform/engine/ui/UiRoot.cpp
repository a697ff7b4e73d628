/*
 * Numbers each root at creation and registers it for layout.
 */
#include "engine/ui/UiRoot.h"

#include "engine/scene/ComponentRegistry.h"

void UiRoot::OnCreate() {
    static std::uint64_t next = 0;
    sequence_ = ++next;
    ComponentRegistry<UiRoot>::Add(*this);
}
