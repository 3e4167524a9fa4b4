#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneInstances.h"
#include "platform/core/SceneSystem.h"

namespace aisle {

// The world of one run: the tree of objects, their components' hooks in a fixed order every frame,
// deferred destruction, routines, the clock and the random source.
//
// One frame, as RunFrame plays it:
//   1. the clock advances; components that became active since the last frame start;
//   2. the fixed physics steps this frame owes, each followed by its contact hooks;
//   3. OnUpdate; 4. routines whose timed waits are due; 5. OnLateUpdate;
//   6. drawing, the overlay hooks among it; 7. routines waiting for the end of the frame;
//   8. objects and components destroyed this frame go, with their OnDestroyed hooks.
class Scene {
public:
    // The seed of the scene's random source; the same seed plays the same.
    explicit Scene(std::uint64_t seed = 1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new empty object, active, under the parent or at the root.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // A fresh copy of a named template placed at a world pose; its components' OnCreated hooks have
    // run when this returns. nullptr, with an error, for an unknown name or a parent whose destroy
    // is pending (nothing joins an object on its way out).
    GameObject* Instantiate(std::string_view templateName, const Vector3& position,
                            const Quaternion& rotation, GameObject* parent = nullptr);

    // Destroys at the end of the frame; asking again, or for an object already gone, is harmless.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    // Objects created while a build scope is open get their OnCreated and OnActivated hooks when
    // the outermost scope closes, in depth-first order, so that a template or the scene can set up
    // the whole tree and its fields first.
    class BuildScope {
    public:
        explicit BuildScope(Scene& scene);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Scene& scene;
    };

    // Plays one frame that took this long in real time. `draw` renders the frame and calls
    // DrawOverlay; without it nothing is drawn.
    void RunFrame(float seconds, const std::function<void()>& draw = {});
    // Calls every active overlay hook; the renderer calls it while drawing.
    void DrawOverlay();

    // Contact and press hooks, called by physics and pointer input for the object's live
    // components.
    void SendTriggerEnter(GameObject& target, Collider& other);
    void SendCollisionEnter(GameObject& target, const Collision& collision);
    void SendPointerPress(GameObject& target);

    // Searches. Results are for the current call only; keep a Handle to hold on to one.
    template <typename T>
    T* FindFirstActive() const;
    template <typename T>
    std::vector<T*> FindAllActive() const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    GameObject* FindByName(std::string_view name) const;
    std::size_t RootCount() const { return roots.size(); }
    GameObject& Root(std::size_t index) const { return *roots.at(index); }

    Clock& GetClock() { return clock; }
    const Clock& GetClock() const { return clock; }
    Random& GetRandom() { return random; }
    RoutineScheduler& Routines() { return routines; }
    // The one component of each kind this scene's code reaches from anywhere (SceneInstances.h).
    SceneInstances& Instances() { return instances; }
    // The scene's engine services (input, assets, templates, physics, audio, analytics, ...), one
    // of each type and the one way to reach them. The first use of one that was not set makes its
    // headless default: `T::MakeDefault(scene)` where T has one, else a default-constructed T. A
    // service whose absence would lose the player's data (the save store) is not made quietly:
    // its MakeDefault logs the error and gives a stand-in that says it keeps nothing. A service
    // that is also a SceneSystem joins the frame when it is set or made.
    template <typename T>
    T& Service();
    // The same, shared, for holders that outlive a frame (a scratch scene given the same assets).
    template <typename T>
    std::shared_ptr<T> SharedService();
    template <typename T>
    void SetService(std::shared_ptr<T> service);
    template <typename T>
    T* FindService() const;

    // Logs a warning the first time a key is given in this scene, and never again: for problems
    // that would otherwise repeat every frame.
    void WarnOnce(std::string_view key, std::string_view message);

    // Raised once as the scene ends, after its objects are gone and before its services go: what
    // outlives the scene and holds its services lets go of them here. A holder keeps the
    // Subscription, so binding to another scene first cancels it.
    CallbackList<>& Ending() { return ending; }

private:
    friend class Component;
    friend class GameObject;

    enum Tick : std::uint8_t { kUpdate = 1, kLateUpdate = 2, kPhysicsStep = 4, kOverlay = 8 };

    struct DestroyRequest {
        Handle<GameObject> object;
        Handle<Component> component;
    };

    // From GameObject and Component.
    void OnComponentAdded(Component& component);
    void OnActiveChanged(GameObject& object);
    void OnEnabledChanged(Component& component);
    // Whether the object's destroy is pending: asked for (itself or through a parent), or under
    // way in this frame's destroy pass.
    static bool DestroyPending(const GameObject& object);
    // True, with an error naming both objects, when moving the object under the new parent would
    // give a dying object a new child or take an object out from under a dying one: either would
    // free a live object without its goodbyes, or keep a dead one.
    bool RefusesMove(const GameObject& object, const GameObject* newParent) const;

    void Awaken(const std::vector<Component*>& components);
    void Activate(Component& component);
    void Deactivate(Component& component, bool objectWentInactive);
    void UpdateActiveInHierarchy(GameObject& object, std::vector<Component*>& changed);
    void CloseBuildScope();
    void StartPending();
    void RunTick(const std::vector<Component*>& list, void (Component::*hook)());
    void AddToTickLists(Component& component);
    void FlushDestroyed();
    std::vector<std::shared_ptr<SceneSystem>> SystemsNow() const;
    void Teardown();
    std::vector<Component*> ComponentsOf(GameObject& object) const;
    template <typename Visit>
    void ForEachActiveObject(Visit&& visit) const;

    Clock clock;
    Random random;
    RoutineScheduler routines;
    SceneInstances instances{*this};

    std::vector<std::shared_ptr<GameObject>> roots;
    std::uint64_t nextCreationOrder = 1;
    int buildDepth = 0;
    std::vector<Handle<Component>> built;  // added while a build scope is open
    std::vector<Handle<Component>> pendingStart;
    std::vector<DestroyRequest> destroyRequests;
    std::vector<Component*> updateList;
    std::vector<Component*> lateUpdateList;
    std::vector<Component*> physicsStepList;
    std::vector<Component*> overlayList;
    std::set<std::string, std::less<>> warned;
    std::unordered_map<std::type_index, std::shared_ptr<void>> extraServices;
    struct OrderedSystem {
        int order;
        std::shared_ptr<SceneSystem> system;
    };
    std::vector<OrderedSystem> systems;  // by frame order; also in extraServices
    CallbackList<> ending;
};

template <typename T>
T* Scene::FindService() const {
    auto it = extraServices.find(std::type_index(typeid(T)));
    return it == extraServices.end() ? nullptr : static_cast<T*>(it->second.get());
}

template <typename T>
void Scene::SetService(std::shared_ptr<T> service) {
    if constexpr (std::is_base_of_v<SceneSystem, T>) {
        if (T* old = FindService<T>()) {
            const SceneSystem* replaced = old;
            std::erase_if(systems,
                          [replaced](const auto& s) { return s.system.get() == replaced; });
        }
        int order = system_order::kLast;
        if constexpr (requires { T::kFrameOrder; }) {
            order = T::kFrameOrder;
        }
        // After every system of the same order, so that equals keep the order they came in.
        auto at = std::upper_bound(systems.begin(), systems.end(), order,
                                   [](int o, const OrderedSystem& s) { return o < s.order; });
        systems.insert(at, OrderedSystem{order, service});
    }
    extraServices[std::type_index(typeid(T))] = std::move(service);
}

template <typename T>
std::shared_ptr<T> Scene::SharedService() {
    auto it = extraServices.find(std::type_index(typeid(T)));
    if (it != extraServices.end()) {
        return std::static_pointer_cast<T>(it->second);
    }
    std::shared_ptr<T> made;
    if constexpr (requires { T::MakeDefault(*this); }) {
        made = T::MakeDefault(*this);
    } else {
        made = std::make_shared<T>();
    }
    SetService<T>(made);
    return made;
}

template <typename T>
T& Scene::Service() {
    if (T* found = FindService<T>()) {
        return *found;
    }
    return *SharedService<T>();
}

template <typename Visit>
void Scene::ForEachActiveObject(Visit&& visit) const {
    for (std::size_t i = 0; i < roots.size(); ++i) {
        roots[i]->ForEachInTree(visit, false);
    }
}

template <typename T>
T* Scene::FindFirstActive() const {
    T* found = nullptr;
    ForEachActiveObject([&found](GameObject& object) {
        if (found == nullptr) {
            for (T* candidate : object.GetComponents<T>()) {
                if (candidate->Enabled()) {
                    found = candidate;
                    break;
                }
            }
        }
    });
    return found;
}

template <typename T>
std::vector<T*> Scene::FindAllActive() const {
    std::vector<T*> found;
    ForEachActiveObject([&found](GameObject& object) {
        for (T* candidate : object.GetComponents<T>()) {
            if (candidate->Enabled()) {
                found.push_back(candidate);
            }
        }
    });
    return found;
}

}  // namespace aisle
