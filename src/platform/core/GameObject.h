#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace aisle {

class Scene;

// One object of the scene tree: a name, a tag, a physics layer, an active flag, a place in the tree
// with a local position, rotation and scale, and the components that give it behaviour. Objects are
// made by the scene (Scene::CreateObject, Scene::Instantiate) and owned by their parent or the
// scene.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Scene& GetScene() const { return *scene; }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value);

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    // Asked to go at the end of the frame, itself or with a parent.
    bool IsDestroyRequested() const;

    // The tree. The parent owns its children; a raw parent pointer is safe because a child never
    // outlives its parent.
    GameObject* Parent() const { return parent; }
    // Moves the object under a new parent (nullptr: the scene root), keeping its world pose.
    // Refused, with an error, under a parent whose destroy is pending and for an object that is
    // going with its parent, so that everything that goes hears its goodbyes exactly once.
    void SetParent(GameObject* newParent, bool keepWorldPose = true);
    std::size_t ChildCount() const { return children.size(); }
    GameObject& Child(std::size_t index) const { return *children.at(index); }
    // A direct child by name, or a descendant by a "a/b/c" path; nullptr when there is none.
    GameObject* Find(std::string_view path) const;
    bool IsDescendantOf(const GameObject& other) const;

    // Local pose, relative to the parent.
    const Vector3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vector3& value);
    const Quaternion& LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& value);
    const Vector3& LocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& value);

    // World pose. It is kept from one read to the next and worked out again only after the object
    // or one of its parents moved, so reading it every frame for thousands of idle objects (the
    // renderer, physics) costs a look-up each.
    Vector3 Position() const;
    void SetPosition(const Vector3& world);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& world);
    void SetPose(const Vector3& position, const Quaternion& rotation);
    Vector3 LossyScale() const;
    Matrix4 LocalToWorld() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 Forward() const { return Rotation() * kVectorForward; }
    Vector3 Right() const { return Rotation() * kVectorRight; }
    Vector3 Up() const { return Rotation() * kVectorUp; }

    // Adds a component; see Component for when its hooks run.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);

    // The first component of type T on this object, enabled or not.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // The first T on this object or below it, depth first; inactive objects are skipped unless
    // asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The first T on this object or above it.
    template <typename T>
    T* GetComponentInParent() const;

    std::size_t ComponentCount() const { return components.size(); }
    Component& ComponentAt(std::size_t index) const { return *components.at(index); }

    // Visits this object and every descendant, depth first, parents before children.
    template <typename Visit>
    void ForEachInTree(Visit&& visit, bool includeInactive = true);

    // Which change hooks a component class overrides (Component::OnTransformChanged, ...).
    enum Watch : std::uint8_t { kWatchTransform = 1, kWatchLayer = 2 };

private:
    friend class Scene;

    void AttachComponent(std::shared_ptr<Component> component);
    // The local pose changed: the world pose of this object and everything below it is out of
    // date, and whoever watches them is told. An object already out of date has everything below
    // it out of date too and its watchers told, since a pose is only worked out after its
    // parent's; so the walk stops there.
    void WorldPoseChanged();
    // Works the world pose out again if it is out of date, its parent's first.
    void RefreshWorldPose() const;

    Scene* scene;  // the scene owns every object and outlives it
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyRequested = false;
    bool destroyed = false;
    GameObject* parent = nullptr;
    std::vector<std::shared_ptr<GameObject>> children;
    std::vector<std::shared_ptr<Component>> components;
    Vector3 localPosition{0.0f};
    Quaternion localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale{1.0f};
    // The world pose as last worked out, valid unless worldStale.
    mutable bool worldStale = true;
    mutable Matrix4 worldMatrix{1.0f};
    mutable Quaternion worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable Vector3 worldScale{1.0f};
};

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : components) {
        if (auto* found = dynamic_cast<T*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            found.push_back(typed);
        }
    }
    return found;
}

template <typename Visit>
void GameObject::ForEachInTree(Visit&& visit, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy) {
        return;
    }
    visit(*this);
    // Indexing, not iterators: a visit may add children.
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->ForEachInTree(visit, includeInactive);
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) {
        return nullptr;
    }
    if (T* found = GetComponent<T>()) {
        return found;
    }
    for (const auto& child : children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    const_cast<GameObject*>(this)->ForEachInTree(
        [&found](GameObject& object) {
            for (T* typed : object.GetComponents<T>()) {
                found.push_back(typed);
            }
        },
        includeInactive);
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object != nullptr; object = object->parent) {
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

namespace detail {

template <typename T>
constexpr int FrameOrderOf() {
    if constexpr (requires { T::kFrameOrder; }) {
        return T::kFrameOrder;
    } else {
        return 0;
    }
}

// A hook counts as overridden when the class that declares it is not Component itself.
template <typename T>
constexpr std::uint8_t TicksOf() {
    std::uint8_t ticks = 0;
    if (!std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>)
        ticks |= 1;
    if (!std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)()>)
        ticks |= 2;
    if (!std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>)
        ticks |= 4;
    if (!std::is_same_v<decltype(&T::OnOverlay), void (Component::*)()>)
        ticks |= 8;
    return ticks;
}

template <typename T>
constexpr std::uint8_t WatchesOf() {
    std::uint8_t watches = 0;
    if (!std::is_same_v<decltype(&T::OnTransformChanged), void (Component::*)()>)
        watches |= GameObject::kWatchTransform;
    if (!std::is_same_v<decltype(&T::OnLayerChanged), void (Component::*)()>)
        watches |= GameObject::kWatchLayer;
    return watches;
}

}  // namespace detail

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& added = *component;
    component->frameOrder = detail::FrameOrderOf<T>();
    component->ticks = detail::TicksOf<T>();
    component->watches = detail::WatchesOf<T>();
    AttachComponent(std::move(component));
    return added;
}

}  // namespace aisle
