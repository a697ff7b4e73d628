/*
 * Numbers roots from 1 in creation order and registers them.
 */
#include "UiRoot.h"

#include "ComponentRegistry.h"

void UiRoot::OnCreate() {
    static std::uint64_t next = 0;
    sequence_ = ++next;
    ComponentRegistry<UiRoot>::Add(*this);
}
