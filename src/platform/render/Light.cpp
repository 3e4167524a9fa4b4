#include "platform/render/Light.h"

#include "platform/core/Scene.h"
#include "platform/render/RenderRegistry.h"

namespace aisle {

void Light::OnActivated() {
    GetScene().Service<RenderRegistry>().Add(*this);
}

void Light::OnDeactivated() {
    // FindService: a scene tearing down must not make a new registry on its way out.
    if (RenderRegistry* registry = GetScene().FindService<RenderRegistry>()) {
        registry->Remove(*this);
    }
}

}  // namespace aisle
