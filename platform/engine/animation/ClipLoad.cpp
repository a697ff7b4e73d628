/*
 * Settles a load once, as succeeded or failed, and then runs the waiting callbacks, each inside an
 * exception boundary. Later calls to Succeed or Fail are ignored.
 */
#include "engine/animation/ClipLoad.h"

#include "engine/scene/ExceptionBoundary.h"

void ClipLoad::OnCompleted(Callback callback) {
    if (!callback) return;
    if (!IsDone()) {
        callbacks_.push_back(std::move(callback));
        return;
    }
    ExceptionBoundary::RunNamed("ClipLoader " + address_, "completion", [&] { callback(*this); });
}

void ClipLoad::Succeed(std::shared_ptr<const AnimationClip> clip) {
    if (IsDone()) return;
    status_ = Status::Succeeded;
    result_ = std::move(clip);
    Notify();
}

void ClipLoad::Fail(std::string error) {
    if (IsDone()) return;
    status_ = Status::Failed;
    error_ = std::move(error);
    Notify();
}

void ClipLoad::Notify() {
    // Keeps itself alive through callbacks that drop the last handle to it.
    auto self = weak_from_this().lock();
    // The status is already set, so a callback registered from within a callback runs at once and
    // never touches this list.
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& callback : callbacks)
        ExceptionBoundary::RunNamed("ClipLoader " + address_, "completion", [&] { callback(*this); });
}
