#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class Way;

// Gathers the store's waypoint paths: those on its object and under it.
class WayManager : public Component {
public:
    // Collects the paths again at each read (on the object and its active descendants, in
    // hierarchy order), keeps them and answers them.
    const std::vector<Handle<Way>>& Ways();

private:
    std::vector<Handle<Way>> ways;
};

}  // namespace aisle
