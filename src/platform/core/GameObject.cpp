/*
 * Keeps the scene tree's poses, links and change notices. Local position, rotation and scale are
 * the stored truth; the world matrix, rotation and scale are caches that a change marks stale down
 * the subtree and a read rebuilds from the parent down. World setters convert into the parent's
 * space and go through the local setters, so every pose change reaches the same notice. Changes of
 * active state, parent and components are passed on to the scene.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace aisle {

GameObject::GameObject(Scene& scene, std::string name) : scene(&scene), name(std::move(name)) {}

GameObject::~GameObject() = default;

// A refused or unchanged value tells nobody; otherwise the new layer is stored before the hooks
// run, so they read the new one. Children keep their own layer.
void GameObject::SetLayer(int value) {
    if (value < 0 || value > 31) {
        Log::Error("Layer {} of \"{}\" is outside 0 to 31", value, name);
        return;
    }
    if (layer == value) {
        return;
    }
    layer = value;
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i]->watches & kWatchLayer) {
            components[i]->OnLayerChanged();
        }
    }
}

// Only the object's own flag changes here; the scene is told after it is stored.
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
    // The world pose has to be read while the old parent is still linked, as the cache is rebuilt
    // through `parent`.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();

    auto& from = parent != nullptr ? parent->children : scene->roots;
    auto it = std::find_if(from.begin(), from.end(),
                           [this](const auto& child) { return child.get() == this; });
    // This reference keeps the object alive while it is in neither list; erasing the old entry
    // could otherwise destroy it.
    std::shared_ptr<GameObject> self = *it;
    from.erase(it);
    parent = newParent;
    (newParent != nullptr ? newParent->children : scene->roots).push_back(std::move(self));
    // Reading the pose above made the cache fresh, so this call does mark the subtree stale and
    // tell its watchers. Without it, a move that keeps the local pose would leave the old world
    // pose in the cache.
    WorldPoseChanged();

    // Only position and rotation are restored. The local scale stays, so the world scale follows
    // the new parent.
    if (keepWorldPose) {
        SetPose(worldPosition, worldRotation);
    }
    scene->OnActiveChanged(*this);
}

// Takes one name per level: "a/b/c" looks for a child "a", then asks it for "b/c". Siblings may
// share a name, so a dead end under the first "a" goes on to the next one.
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

void GameObject::SetLocalPosition(const Vector3& value) {
    localPosition = value;
    WorldPoseChanged();
}

// Normalizing keeps rounding errors from building up over repeated rotations and skewing the
// matrix built from it.
void GameObject::SetLocalRotation(const Quaternion& value) {
    localRotation = glm::normalize(value);
    WorldPoseChanged();
}

void GameObject::SetLocalScale(const Vector3& value) {
    localScale = value;
    WorldPoseChanged();
}

void GameObject::WorldPoseChanged() {
    if (worldStale) {
        return;
    }
    // Set before the hooks run, so a further change made from one of them stops at the check above
    // unless the pose was read in between.
    worldStale = true;
    // Indexing: a watcher only takes note, but nothing here should trust that with iterators.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i]->watches & kWatchTransform) {
            components[i]->OnTransformChanged();
        }
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->WorldPoseChanged();
    }
}

void GameObject::RefreshWorldPose() const {
    if (!worldStale) {
        return;
    }
    // Applied right to left: scale, then rotation, then translation. A child at x 1 under an
    // unrotated root at x 2 with scale 2 ends at 2 + 2 * 1 = 4.
    const Matrix4 local = glm::translate(Matrix4(1.0f), localPosition) *
                          glm::mat4_cast(localRotation) * glm::scale(Matrix4(1.0f), localScale);
    if (parent != nullptr) {
        parent->RefreshWorldPose();
        worldMatrix = parent->worldMatrix * local;
        // Rotation and scale are combined on their own rather than taken out of the matrix. The
        // scale is a product per axis, so it is approximate when a rotated child sits under an
        // uneven scale.
        worldRotation = parent->worldRotation * localRotation;
        worldScale = parent->worldScale * localScale;
    } else {
        worldMatrix = local;
        worldRotation = localRotation;
        worldScale = localScale;
    }
    worldStale = false;
}

Matrix4 GameObject::LocalToWorld() const {
    RefreshWorldPose();
    return worldMatrix;
}

Vector3 GameObject::Position() const {
    RefreshWorldPose();
    return Vector3(worldMatrix[3]);
}

void GameObject::SetPosition(const Vector3& world) {
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(world) : world);
}

Quaternion GameObject::Rotation() const {
    RefreshWorldPose();
    return worldRotation;
}

// Solves parent * local = world for the local rotation; the parent's inverse must stand on the
// left because quaternion products do not commute.
void GameObject::SetRotation(const Quaternion& world) {
    SetLocalRotation(parent != nullptr ? glm::inverse(parent->Rotation()) * world : world);
}

// The position change leaves the cache stale, so the rotation change normally stops at once and
// watchers hear one notice. That notice comes before the new rotation is stored, so a hook should
// only take note and read the pose later.
void GameObject::SetPose(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 GameObject::LossyScale() const {
    RefreshWorldPose();
    return worldScale;
}

// The fourth component of 1 makes the translation count; a direction would need 0.
Vector3 GameObject::TransformPoint(const Vector3& local) const {
    return Vector3(LocalToWorld() * Vector4(local, 1.0f));
}

Vector3 GameObject::InverseTransformPoint(const Vector3& world) const {
    return Vector3(glm::inverse(LocalToWorld()) * Vector4(world, 1.0f));
}

// The owner is set and the component listed before the scene hears of it, so the scene can already
// reach both from the component. The reference is taken first because the move empties the
// pointer.
void GameObject::AttachComponent(std::shared_ptr<Component> component) {
    component->owner = this;
    Component& added = *component;
    components.push_back(std::move(component));
    scene->OnComponentAdded(added);
}

}  // namespace aisle
