/*
 * Owns the tree of game objects and drives their components through creation, activation, start,
 * ticks and destruction. New components are awakened at once or, inside a BuildScope, together
 * when the outermost scope closes; activation queues them for StartPending, which puts them on the
 * tick lists that RunFrame walks. Destroy calls just queue requests, and FlushDestroyed carries
 * them out at the end of the frame or in Teardown. Hooks can call back into the scene at nearly
 * every step, so flags are set before a hook runs, queues are moved out before they are walked,
 * and state is checked again after hooks.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/core/TemplateRegistry.h"

namespace aisle {
Scene::Scene(std::uint64_t seed) : random(seed), routines(clock) {}

Scene::~Scene() {
    Teardown();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_shared<GameObject>(*this, std::move(name));
    GameObject& created = *object;
    if (parent != nullptr && parent->destroyed) {
        Log::Error("\"{}\" was made under \"{}\" while that was being destroyed", created.Name(),
                   parent->Name());
        // The object is still attached, so the caller gets a usable reference and the object goes
        // with its parent. The mark makes OnComponentAdded refuse to bring its components to life.
        created.destroyed = true;
    }
    created.parent = parent;
    created.activeInHierarchy = parent == nullptr || parent->activeInHierarchy;
    (parent != nullptr ? parent->children : roots).push_back(std::move(object));
    return created;
}

GameObject* Scene::Instantiate(std::string_view templateName, const Vector3& position,
                               const Quaternion& rotation, GameObject* parent) {
    const TemplateRegistry::Factory* factory = Service<TemplateRegistry>().Find(templateName);
    if (factory == nullptr) {
        Log::Error("There is no template \"{}\"", templateName);
        return nullptr;
    }
    if (parent != nullptr && DestroyPending(*parent)) {
        // Refused before the factory runs, so nothing of the copy ever comes to life.
        Log::Error("\"{}\" was not made under \"{}\": that is being destroyed", templateName,
                   parent->Name());
        return nullptr;
    }
    // Holds back the hooks of everything the factory adds until this function returns, so they run
    // with the parent and pose already set. They still run before the caller receives the pointer,
    // unless an outer scope is open.
    BuildScope scope(*this);
    GameObject& root = (*factory)(*this);
    if (parent != nullptr) {
        root.SetParent(parent, false);
    }
    root.SetPose(position, rotation);
    return &root;
}

void Scene::Destroy(GameObject& object) {
    if (object.destroyRequested || object.destroyed) {
        return;
    }
    // The flag keeps a second call from queuing the object again. Until FlushDestroyed runs, the
    // object stays in the tree and its hooks go on being called.
    object.destroyRequested = true;
    destroyRequests.push_back({Handle<GameObject>(object), {}});
}

void Scene::Destroy(Component& component) {
    if (component.destroyRequested || component.destroyed) {
        return;
    }
    component.destroyRequested = true;
    destroyRequests.push_back({{}, Handle<Component>(component)});
}

bool Scene::DestroyPending(const GameObject& object) {
    // The destroy pass marks every object of a doomed tree; a request marks only its own object.
    return object.destroyed || object.IsDestroyRequested();
}

bool Scene::RefusesMove(const GameObject& object, const GameObject* newParent) const {
    if (newParent == object.parent) {
        return false;  // staying put changes nothing
    }
    if (newParent != nullptr && DestroyPending(*newParent)) {
        Log::Error("\"{}\" cannot move under \"{}\": that is being destroyed", object.Name(),
                   newParent->Name());
        return true;
    }
    // An object asked to go itself takes its request along; one going with a parent cannot leave.
    if (object.parent != nullptr && DestroyPending(*object.parent)) {
        Log::Error("\"{}\" cannot leave \"{}\": it is being destroyed with it", object.Name(),
                   object.parent->Name());
        return true;
    }
    return false;
}

Scene::BuildScope::BuildScope(Scene& scene) : scene(scene) {
    // A depth rather than a flag, so a template that instantiates another joins the outer batch
    // instead of awakening its part early.
    ++scene.buildDepth;
}

Scene::BuildScope::~BuildScope() {
    // The depth is back at 0 before the batch is awakened, so a component added by one of its
    // hooks is awakened directly.
    if (--scene.buildDepth == 0) {
        scene.CloseBuildScope();
    }
}

void Scene::OnComponentAdded(Component& component) {
    component.creationOrder = nextCreationOrder++;
    if (component.owner->destroyed) {
        // It goes with its object at once and never comes to life.
        Log::Error("A component was added to \"{}\" while it was being destroyed",
                   component.owner->Name());
        component.destroyed = true;
        return;
    }
    // Inside a scope `awaitingBuild` also makes OnActiveChanged and OnEnabledChanged pass the
    // component over, so it gets no hook before its turn in the batch.
    if (buildDepth > 0) {
        component.awaitingBuild = true;
        built.emplace_back(component);
    } else {
        Awaken({&component});
    }
}

void Scene::CloseBuildScope() {
    // Taken out first, since a hook run from here may open a scope of its own and fill `built`
    // again.
    std::vector<Handle<Component>> batch = std::move(built);
    built.clear();

    // Hooks run in tree order (depth first), whatever order the builder added things in; the
    // batch keeps its own creation numbers, handed out again in that order.
    std::vector<Component*> ordered;
    std::vector<std::uint64_t> orders;
    // Only the trees the batch was built into are walked: a spawn in a crowded store must not
    // cost a walk of every object in it.
    std::unordered_set<const GameObject*> touched;
    for (const auto& handle : batch) {
        if (Component* c = handle.Get()) {
            orders.push_back(c->creationOrder);
            const GameObject* top = c->owner;
            while (top->Parent() != nullptr) {
                top = top->Parent();
            }
            touched.insert(top);
        }
    }
    // Walks `roots` rather than the set, whose order depends on addresses and would differ between
    // runs. Erasing as it goes ends the loop once the last touched tree has been found.
    for (std::size_t i = 0; i < roots.size() && !touched.empty(); ++i) {
        if (touched.erase(roots[i].get()) == 0) {
            continue;
        }
        roots[i]->ForEachInTree([&ordered](GameObject& object) {
            for (const auto& c : object.components) {
                if (c->awaitingBuild) {
                    ordered.push_back(c.get());
                }
            }
        });
    }
    // If A was added as 7 and B as 8 but the walk meets B first, B becomes 7 and A becomes 8.
    // Numbers outside the batch stay as they were.
    std::sort(orders.begin(), orders.end());
    for (std::size_t i = 0; i < ordered.size() && i < orders.size(); ++i) {
        ordered[i]->creationOrder = orders[i];
        // Cleared for the whole batch before the first hook, so a hook that switches an object on
        // or off reaches the batch's components too.
        ordered[i]->awaitingBuild = false;
    }
    Awaken(ordered);
}

void Scene::Awaken(const std::vector<Component*>& components) {
    for (Component* c : components) {
        // An earlier hook of the batch may have changed things: check again for each.
        if (c->destroyed || !c->owner->activeInHierarchy) {
            continue;
        }
        // OnCreated waits until the object is first active and runs once. The flag goes up before
        // the call so that a nested Awaken does not repeat it.
        if (!c->created) {
            c->created = true;
            c->OnCreated();
        }
        // Tested again because OnCreated may have disabled the component or switched its object
        // off.
        if (c->enabled && c->owner->activeInHierarchy) {
            Activate(*c);
        }
    }
}

void Scene::Activate(Component& component) {
    if (component.live || component.destroyed) {
        return;
    }
    component.live = true;
    component.OnActivated();
    // A component switched off and on again before its first frame is still in the queue, and
    // `startQueued` keeps it from being entered twice.
    if (!component.started && !component.startQueued) {
        component.startQueued = true;
        pendingStart.emplace_back(component);
    }
}

void Scene::Deactivate(Component& component, bool objectWentInactive) {
    if (component.live) {
        component.live = false;
        component.OnDeactivated();
    }
    // Disabling a component leaves its routines running; they stop when its object goes inactive
    // or it is destroyed. This stands outside the `live` test because a disabled component can
    // still own routines.
    if (objectWentInactive) {
        routines.StopAll(component);
    }
}

void Scene::UpdateActiveInHierarchy(GameObject& object, std::vector<Component*>& changed) {
    const bool active =
        object.activeSelf && (object.parent == nullptr || object.parent->activeInHierarchy);
    // Children depend on this object through this flag alone, so when it is unchanged the whole
    // subtree is already right.
    if (active == object.activeInHierarchy) {
        return;
    }
    object.activeInHierarchy = active;
    for (const auto& c : object.components) {
        changed.push_back(c.get());
    }
    for (const auto& child : object.children) {
        UpdateActiveInHierarchy(*child, changed);
    }
}

void Scene::OnActiveChanged(GameObject& object) {
    std::vector<Component*> changed;
    // Flags are updated for the whole subtree before any hook runs, so no hook sees a
    // half-switched tree.
    UpdateActiveInHierarchy(object, changed);
    for (Component* c : changed) {
        if (c->destroyed || c->awaitingBuild) {
            continue;
        }
        // Read again for each component rather than remembered, since an earlier hook may have
        // switched the object back.
        if (c->owner->activeInHierarchy) {
            Awaken({c});
        } else {
            Deactivate(*c, true);
        }
    }
}

void Scene::OnEnabledChanged(Component& component) {
    // A component that is not yet created needs nothing here: Awaken reads `enabled` when its turn
    // comes.
    if (component.awaitingBuild || !component.created || component.destroyed) {
        return;
    }
    // Enabling a component on an inactive object falls through both branches; it is activated when
    // the object becomes active.
    if (component.enabled && component.owner->activeInHierarchy) {
        Activate(component);
    } else if (!component.enabled) {
        Deactivate(component, false);
    }
}

void Scene::StartPending() {
    // Repeats until the queue is empty, so a component brought to life by another's OnStarted also
    // starts in this call and gets its ticks this frame.
    while (!pendingStart.empty()) {
        std::vector<Handle<Component>> batch = std::move(pendingStart);
        pendingStart.clear();
        std::vector<Component*> starting;
        for (const auto& handle : batch) {
            if (Component* c = handle.Get()) {
                c->startQueued = false;
                // One that went inactive before its first frame queues again when it returns.
                if (c->live && !c->started) {
                    starting.push_back(c);
                }
            }
        }
        // The queue is in order of activation; starting goes by creation number instead.
        std::sort(starting.begin(), starting.end(), [](const Component* a, const Component* b) {
            return a->creationOrder < b->creationOrder;
        });
        for (Component* c : starting) {
            // Checked again because an OnStarted earlier in this batch may have switched this one
            // off. It then stays unstarted and is queued anew by its next Activate.
            if (c->live && !c->started && !c->destroyed) {
                c->started = true;
                AddToTickLists(*c);
                c->OnStarted();
            }
        }
    }
}

// Keeps each list sorted by `frameOrder`, then `creationOrder`. With (0, 3), (0, 9) and (5, 1) in
// a list, (0, 4) goes in second. Both keys must stay fixed while a component is listed, or the
// binary search no longer holds. `ticks` is a set of bits, so one component can be in several
// lists.
void Scene::AddToTickLists(Component& component) {
    auto insert = [&component](std::vector<Component*>& list) {
        auto before = [](const Component* a, const Component* b) {
            return a->frameOrder != b->frameOrder ? a->frameOrder < b->frameOrder
                                                  : a->creationOrder < b->creationOrder;
        };
        list.insert(std::upper_bound(list.begin(), list.end(), &component, before), &component);
    };
    if (component.ticks & kUpdate)
        insert(updateList);
    if (component.ticks & kLateUpdate)
        insert(lateUpdateList);
    if (component.ticks & kPhysicsStep)
        insert(physicsStepList);
    if (component.ticks & kOverlay)
        insert(overlayList);
}

void Scene::RunTick(const std::vector<Component*>& list, void (Component::*hook)()) {
    // Lists change only when components start or go, never during a tick, so indexing is safe.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        // Components that were switched off stay listed and are skipped here, so switching back on
        // needs no new insertion.
        if (c->live) {
            (c->*hook)();
        }
    }
}

std::vector<std::shared_ptr<SceneSystem>> Scene::SystemsNow() const {
    // A copy, held while called: a system made or replaced by one that runs (a first use, a hook
    // setting a service) must neither be called twice nor freed while it runs; it joins next time.
    std::vector<std::shared_ptr<SceneSystem>> now;
    now.reserve(systems.size());
    for (const OrderedSystem& entry : systems) {
        now.push_back(entry.system);
    }
    return now;
}

void Scene::RunFrame(float seconds, const std::function<void()>& draw) {
    clock.BeginFrame(seconds);
    // Runs once per frame, before any tick: a component activated by a later hook in this frame
    // waits for the next frame to start.
    StartPending();
    // A frame may hold no fixed step or several. In each, the components' hooks run before the
    // systems step, so systems see what the hooks have just set.
    for (int step = clock.TakeFixedSteps(); step > 0; --step) {
        RunTick(physicsStepList, &Component::OnPhysicsStep);
        for (const auto& system : SystemsNow()) {
            system->FixedStep(Clock::kFixedDeltaTime);
        }
    }
    RunTick(updateList, &Component::OnUpdate);
    routines.ResumeTimed();
    RunTick(lateUpdateList, &Component::OnLateUpdate);
    for (const auto& system : SystemsNow()) {
        system->LateFrame();
    }
    if (draw) {
        draw();
    } else {
        // With no draw callback the overlay hooks are still run, so a frame without drawing goes
        // through the same component logic.
        DrawOverlay();
    }
    // Comes before the flush, so routines resumed here can still reach objects whose destruction
    // was asked for during the frame.
    routines.ResumeEndOfFrame();
    FlushDestroyed();
}

void Scene::DrawOverlay() {
    RunTick(overlayList, &Component::OnOverlay);
}

void Scene::SendTriggerEnter(GameObject& target, Collider& other) {
    for (Component* c : ComponentsOf(target)) {
        if (c->live)
            c->OnTriggerEnter(other);
    }
}

void Scene::SendCollisionEnter(GameObject& target, const Collision& collision) {
    for (Component* c : ComponentsOf(target)) {
        if (c->live)
            c->OnCollisionEnter(collision);
    }
}

void Scene::SendPointerPress(GameObject& target) {
    for (Component* c : ComponentsOf(target)) {
        if (c->live)
            c->OnPointerPress();
    }
}

// Gives the senders a list of their own, because a hook that adds a component to the same object
// may reallocate the original. A component added that way does not get the message being sent.
std::vector<Component*> Scene::ComponentsOf(GameObject& object) const {
    std::vector<Component*> list;
    for (const auto& c : object.components) {
        list.push_back(c.get());
    }
    return list;
}

void Scene::FlushDestroyed() {
    // OnDeactivated and OnDestroyed may ask for more destruction; those requests form another
    // round within this call.
    while (!destroyRequests.empty()) {
        std::vector<DestroyRequest> requests = std::move(destroyRequests);
        destroyRequests.clear();

        // Marked as they are gathered: a component reached twice (its object and a parent both
        // destroyed) is gathered once, and none of them can start a routine from here on.
        std::vector<Component*> doomed;
        std::vector<GameObject*> doomedObjects;
        auto doom = [&doomed](Component& c) {
            if (!c.destroyed) {
                c.destroyed = true;
                doomed.push_back(&c);
            }
        };
        for (const DestroyRequest& request : requests) {
            if (GameObject* object = request.object.Get()) {
                // If a parent was requested before its child, the child is already marked and goes
                // with the parent. If the child came first, both are gathered, and the child is
                // released first, while its parent still exists.
                if (object->destroyed)
                    continue;
                object->ForEachInTree([&](GameObject& o) {
                    o.destroyed = true;
                    for (const auto& c : o.components) {
                        doom(*c);
                    }
                });
                doomedObjects.push_back(object);
            } else if (Component* component = request.component.Get()) {
                if (!component->owner->destroyed) {
                    doom(*component);
                }
            }
        }
        // Every doomed component hears OnDeactivated before any hears OnDestroyed, so that none
        // meets a half-gone neighbour.
        for (Component* c : doomed) {
            Deactivate(*c, true);
        }
        for (Component* c : doomed) {
            // A component whose object was never active had no OnCreated, so it gets no
            // OnDestroyed either.
            if (c->created) {
                c->OnDestroyed();
            }
        }
        // The tick lists hold plain pointers, so doomed components must leave them before they are
        // released below.
        for (auto* list : {&updateList, &lateUpdateList, &physicsStepList, &overlayList}) {
            std::erase_if(*list, [](const Component* c) { return c->destroyed; });
        }
        // Now let them go: handles answer "gone" from here on.
        for (const DestroyRequest& request : requests) {
            if (Component* component = request.component.Get(); component && component->destroyed) {
                auto& list = component->owner->components;
                std::erase_if(list, [component](const auto& c) { return c.get() == component; });
            }
        }
        for (GameObject* object : doomedObjects) {
            auto& siblings = object->parent != nullptr ? object->parent->children : roots;
            std::erase_if(siblings, [object](const auto& o) { return o.get() == object; });
        }
    }
}

void Scene::Teardown() {
    instances.SceneEnding();
    for (const auto& root : roots) {
        // Destroy just queues a request, so `roots` does not change while it is being walked.
        Destroy(*root);
    }
    FlushDestroyed();
    // Raised after the objects have been flushed but before the services are dropped, so listeners
    // can still use those.
    ending.Raise();
    // Services may hold back-end resources that components released above; they go after them.
    systems.clear();
    extraServices.clear();
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    ForEachActiveObject([&](GameObject& object) {
        // The callback has no way to end the walk, so the null test keeps the first match from
        // being replaced by later ones.
        if (found == nullptr && object.tag == tag)
            found = &object;
    });
    return found;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    ForEachActiveObject([&](GameObject& object) {
        if (object.tag == tag)
            found.push_back(&object);
    });
    return found;
}

GameObject* Scene::FindByName(std::string_view name) const {
    GameObject* found = nullptr;
    ForEachActiveObject([&](GameObject& object) {
        if (found == nullptr && object.name == name)
            found = &object;
    });
    return found;
}

void Scene::WarnOnce(std::string_view key, std::string_view message) {
    // emplace reports true for a key's first insertion alone, so a later message under the same
    // key is dropped even if its text differs.
    if (warned.emplace(key).second) {
        Log::Warning("{}", message);
    }
}

}  // namespace aisle
