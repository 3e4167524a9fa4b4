#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class ObjectView;

// The set of hand poses, one per kind of carried object, found by the kind's name.
class ObjectsViewManager : public Component {
public:
    void OnCreated() override;

    // The first pose collected for the name, or nothing.
    ObjectView* GetObjectView(const std::string& objectName) const;
    void ShowObjectView(const std::string& objectName);
    void HideAll();

private:
    std::vector<Handle<ObjectView>> views;
};

}  // namespace aisle
