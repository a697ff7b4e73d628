#pragma once

// Lets code find the one live object of a kind (a frame system, a service) without knowing who
// created it. The object holds one as a member: it registers the object when built and forgets
// it when destroyed.
template <typename T>
class CurrentInstance {
public:
    explicit CurrentInstance(T* instance) : instance_(instance) { Slot() = instance; }
    ~CurrentInstance() {
        if (Slot() == instance_) Slot() = nullptr;
    }
    CurrentInstance(const CurrentInstance&) = delete;
    CurrentInstance& operator=(const CurrentInstance&) = delete;

    // Null while none lives.
    static T* Get() { return Slot(); }

private:
    static T*& Slot() {
        static T* slot = nullptr;
        return slot;
    }
    T* instance_;
};
