#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace aisle {

GameObject::GameObject(Scene& scene, std::string name) : scene(&scene), name(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int value) {
    if (value < 0 || value > 31) {
        Log::Error("Layer {} of \"{}\" is outside 0 to 31", value, name);
        return;
    }
    layer = value;
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) {
        return;
    }
    activeSelf = value;
    scene->OnActiveChanged(*this);
}

bool GameObject::IsDestroyRequested() const {
    for (const GameObject* object = this; object != nullptr; object = object->parent) {
        if (object->destroyRequested) {
            return true;
        }
    }
    return false;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPose) {
    if (scene->RefusesMove(*this, newParent)) {
        return;
    }
    if (newParent == parent) {
        return;
    }
    if (newParent != nullptr && (newParent == this || newParent->IsDescendantOf(*this))) {
        Log::Error("\"{}\" cannot become a child of its own descendant \"{}\"", name,
                   newParent->name);
        return;
    }
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();

    auto& from = parent != nullptr ? parent->children : scene->roots;
    auto it = std::find_if(from.begin(), from.end(),
                           [this](const auto& child) { return child.get() == this; });
    std::shared_ptr<GameObject> self = *it;
    from.erase(it);
    parent = newParent;
    (newParent != nullptr ? newParent->children : scene->roots).push_back(std::move(self));

    if (keepWorldPose) {
        SetPose(worldPosition, worldRotation);
    }
    scene->OnActiveChanged(*this);
}

GameObject* GameObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : children) {
        if (child->name == head) {
            if (slash == std::string_view::npos) {
                return child.get();
            }
            if (GameObject* found = child->Find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

bool GameObject::IsDescendantOf(const GameObject& other) const {
    for (const GameObject* up = parent; up != nullptr; up = up->parent) {
        if (up == &other) {
            return true;
        }
    }
    return false;
}

Matrix4 GameObject::LocalToWorld() const {
    Matrix4 local = glm::translate(Matrix4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                    glm::scale(Matrix4(1.0f), localScale);
    return parent != nullptr ? parent->LocalToWorld() * local : local;
}

Vector3 GameObject::Position() const {
    return parent != nullptr ? parent->TransformPoint(localPosition) : localPosition;
}

void GameObject::SetPosition(const Vector3& world) {
    localPosition = parent != nullptr ? parent->InverseTransformPoint(world) : world;
}

Quaternion GameObject::Rotation() const {
    return parent != nullptr ? parent->Rotation() * localRotation : localRotation;
}

void GameObject::SetRotation(const Quaternion& world) {
    localRotation =
        glm::normalize(parent != nullptr ? glm::inverse(parent->Rotation()) * world : world);
}

void GameObject::SetPose(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 GameObject::LossyScale() const {
    return parent != nullptr ? parent->LossyScale() * localScale : localScale;
}

Vector3 GameObject::TransformPoint(const Vector3& local) const {
    return Vector3(LocalToWorld() * Vector4(local, 1.0f));
}

Vector3 GameObject::InverseTransformPoint(const Vector3& world) const {
    return Vector3(glm::inverse(LocalToWorld()) * Vector4(world, 1.0f));
}

void GameObject::AttachComponent(std::shared_ptr<Component> component) {
    component->owner = this;
    Component& added = *component;
    components.push_back(std::move(component));
    scene->OnComponentAdded(added);
}

}  // namespace aisle
