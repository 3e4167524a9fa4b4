#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/RoutineScheduler.h"
#include "platform/SceneSystem.h"

namespace aisle {

class Application;
class AssetRegistry;
class Input;
class TemplateRegistry;
class TouchControls;

// The engine's back ends for one run, shared by the scene's components. What is left unset the
// scene makes for itself in its headless form, so a test needs only `Scene scene;`.
struct SceneServices {
    std::shared_ptr<Input> input;
    std::shared_ptr<Application> application;
    std::shared_ptr<AssetRegistry> assets;
    std::shared_ptr<TemplateRegistry> templates;
    std::uint64_t seed = 1;
};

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
    explicit Scene(SceneServices services = {});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new empty object, active, under the parent or at the root.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // A fresh copy of a named template placed at a world pose; its components' OnCreated hooks have
    // run when this returns. nullptr, with an error, for an unknown name.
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
    Input& GetInput() const { return *services.input; }
    Application& GetApplication() const { return *services.application; }
    AssetRegistry& Assets() const { return *services.assets; }
    TemplateRegistry& Templates() const { return *services.templates; }

    // The scene's other engine services (physics, audio, analytics, ...), one of each type. The
    // first use of one that was not set makes its headless default, `T::MakeDefault(scene)`. A
    // service that is also a SceneSystem joins the frame when it is set or made.
    template <typename T>
    T& Service();
    // The same, shared, for holders that outlive a frame (static game services).
    template <typename T>
    std::shared_ptr<T> SharedService();
    template <typename T>
    void SetService(std::shared_ptr<T> service);
    template <typename T>
    T* FindService() const;

    // Logs a warning the first time a key is given in this scene, and never again: for problems
    // that would otherwise repeat every frame.
    void WarnOnce(std::string_view key, std::string_view message);

    // The on-screen touch controls; until a kit registers, every button reads as up.
    TouchControls& GetTouchControls() const;
    void SetTouchControls(std::shared_ptr<TouchControls> controls);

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

    void Awaken(const std::vector<Component*>& components);
    void Activate(Component& component);
    void Deactivate(Component& component, bool objectWentInactive);
    void UpdateActiveInHierarchy(GameObject& object, std::vector<Component*>& changed);
    void CloseBuildScope();
    void StartPending();
    void RunTick(const std::vector<Component*>& list, void (Component::*hook)());
    void AddToTickLists(Component& component);
    void FlushDestroyed();
    void Teardown();
    std::vector<Component*> ComponentsOf(GameObject& object) const;
    template <typename Visit>
    void ForEachActiveObject(Visit&& visit) const;

    SceneServices services;
    std::shared_ptr<TouchControls> touchControls;
    Clock clock;
    Random random;
    RoutineScheduler routines;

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
    std::vector<std::shared_ptr<SceneSystem>> systems;  // also in extraServices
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
            std::erase_if(systems, [replaced](const auto& s) { return s.get() == replaced; });
        }
        systems.push_back(service);
    }
    extraServices[std::type_index(typeid(T))] = std::move(service);
}

template <typename T>
std::shared_ptr<T> Scene::SharedService() {
    auto it = extraServices.find(std::type_index(typeid(T)));
    if (it != extraServices.end()) {
        return std::static_pointer_cast<T>(it->second);
    }
    std::shared_ptr<T> made = T::MakeDefault(*this);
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
