/*
 * Collects the hand poses below its object once, at creation, and then searches that list by kind
 * name. Poses destroyed since then are skipped.
 */
#include "player/ObjectsViewManager.h"

#include "platform/core/GameObject.h"
#include "player/ObjectView.h"

namespace aisle {

void ObjectsViewManager::OnCreated() {
    for (ObjectView* view : Owner().GetComponentsInChildren<ObjectView>(true)) {
        views.emplace_back(view);
    }
}

ObjectView* ObjectsViewManager::GetObjectView(const std::string& objectName) const {
    for (const auto& handle : views) {
        if (ObjectView* view = handle.Get(); view != nullptr && view->UniqueName() == objectName) {
            return view;
        }
    }
    // An unknown name gives null, which the hands pass on as having no pose.
    return nullptr;
}

void ObjectsViewManager::ShowObjectView(const std::string& objectName) {
    // Hiding the rest first leaves just the poses of this name visible; an unknown name leaves
    // none.
    HideAll();
    for (const auto& handle : views) {
        if (ObjectView* view = handle.Get(); view != nullptr && view->UniqueName() == objectName) {
            view->Show(true);
        }
    }
}

void ObjectsViewManager::HideAll() {
    for (const auto& handle : views) {
        if (ObjectView* view = handle.Get()) {
            view->Show(false);
        }
    }
}

}  // namespace aisle
