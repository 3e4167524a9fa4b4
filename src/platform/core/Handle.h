#pragma once

#include <memory>

namespace aisle {

// A weak link to a scene object or component. It never keeps its target alive and answers "gone"
// (a null Get) once the target has been destroyed at the end of a frame. Every link between game
// objects is one of these; a raw pointer from Get() is for the current call only.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // From a live object that the scene owns.
    Handle(T* target) {
        if (target != nullptr) {
            if (auto owner = target->weak_from_this().lock()) {
                weak = std::shared_ptr<T>(owner, target);
            }
        }
    }
    Handle(T& target) : Handle(&target) {}
    // A handle to a derived type converts to a handle to its base.
    template <typename U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : weak(other.Weak()) {}

    T* Get() const { return weak.lock().get(); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return !weak.expired(); }
    bool IsGone() const { return weak.expired(); }
    void Reset() { weak.reset(); }

    // Two handles are equal when they name the same object, or both name nothing (gone or never
    // set).
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

    const std::weak_ptr<T>& Weak() const { return weak; }

private:
    std::weak_ptr<T> weak;
};

}  // namespace aisle
