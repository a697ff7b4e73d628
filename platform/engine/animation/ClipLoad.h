#pragma once
#include "engine/animation/AnimationClip.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// One load of an animation clip by address. It completes on the main thread in a later frame
// than the one that asked for it, with the clip or with the reason it failed.
class ClipLoad : public std::enable_shared_from_this<ClipLoad> {
public:
    enum class Status { Pending, Succeeded, Failed };
    using Callback = std::function<void(ClipLoad&)>;

    explicit ClipLoad(std::string address) : address_(std::move(address)) {}

    const std::string& address() const { return address_; }
    Status status() const { return status_; }
    bool IsDone() const { return status_ != Status::Pending; }
    // The clip once succeeded, else null.
    const std::shared_ptr<const AnimationClip>& result() const { return result_; }
    // Why it failed; empty otherwise.
    const std::string& error() const { return error_; }

    // Called once at completion; at once when the load has already completed.
    void OnCompleted(Callback callback);

    // The loader's side.
    void Succeed(std::shared_ptr<const AnimationClip> clip);
    void Fail(std::string error);

private:
    void Notify();

    std::string address_;
    Status status_ = Status::Pending;
    std::shared_ptr<const AnimationClip> result_;
    std::string error_;
    std::vector<Callback> callbacks_;
};
