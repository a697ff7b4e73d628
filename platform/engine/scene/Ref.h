#pragma once
#include "engine/scene/Object.h"

#include <memory>
#include <type_traits>

// Weak handle to a scene object or component: reads as empty once the engine destroyed it.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& shared) : ptr_(shared) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.Weak()) {}
    // From a live object the scene owns (anything that can hand out shared_from_this).
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U* raw) {
        if (raw) ptr_ = std::shared_ptr<T>(SharedOf(raw), static_cast<T*>(raw));
    }

    T* Get() const {
        auto locked = ptr_.lock();
        T* raw = locked.get();
        if (!raw) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            if (static_cast<const Object*>(raw)->IsDestroyed()) return nullptr;
        } else if (auto* obj = dynamic_cast<const Object*>(raw); obj && obj->IsDestroyed()) {
            return nullptr;
        }
        return raw;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    std::shared_ptr<T> Lock() const { return Get() ? ptr_.lock() : nullptr; }
    const std::weak_ptr<T>& Weak() const { return ptr_; }
    void Reset() { ptr_.reset(); }

    // Identity, as two handles to the same thing; empty handles are equal to each other and to nullptr.
    template <typename U>
    bool operator==(const Ref<U>& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* raw) const { return Get() == raw; }

private:
    template <typename U>
    static std::shared_ptr<void> SharedOf(U* raw) {
        if constexpr (requires { raw->shared_from_this(); }) {
            return std::static_pointer_cast<void>(raw->shared_from_this());
        } else {
            // An interface pointer: reach the owning object through its polymorphic base.
            auto* obj = dynamic_cast<Object*>(raw);
            return obj ? SharedOfObject(obj) : nullptr;
        }
    }
    static std::shared_ptr<void> SharedOfObject(Object* obj);

    std::weak_ptr<T> ptr_;
};

std::shared_ptr<void> SharedOfSceneObject(Object* obj);

template <typename T>
std::shared_ptr<void> Ref<T>::SharedOfObject(Object* obj) { return SharedOfSceneObject(obj); }
