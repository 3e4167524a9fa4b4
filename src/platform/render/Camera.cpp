#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace aisle {
namespace {

// The scene's active cameras, in the order they became active, so that finding the one that
// draws needs no walk through the scene every time the renderer, the screen or a press asks.
class ActiveCameras {
public:
    static std::shared_ptr<ActiveCameras> MakeDefault(Scene&) {
        return std::make_shared<ActiveCameras>();
    }

    std::vector<Handle<Camera>> cameras;
};

}  // namespace

void Camera::OnActivated() {
    GetScene().Service<ActiveCameras>().cameras.emplace_back(this);
}

void Camera::OnDeactivated() {
    auto& cameras = GetScene().Service<ActiveCameras>().cameras;
    std::erase_if(cameras, [this](const Handle<Camera>& c) { return c.Get() == this || !c; });
}

Camera* Camera::Current(const Scene& scene) {
    const ActiveCameras* active = scene.FindService<ActiveCameras>();
    if (active == nullptr) {
        return nullptr;
    }
    // Of equal depths, the one active longest.
    Camera* best = nullptr;
    for (const Handle<Camera>& handle : active->cameras) {
        Camera* camera = handle.Get();
        if (camera != nullptr && (best == nullptr || camera->depth > best->depth)) {
            best = camera;
        }
    }
    return best;
}

Matrix4 Camera::ViewMatrix() const {
    const GameObject& owner = Owner();
    const Matrix4 worldToCamera = glm::inverse(glm::translate(Matrix4(1.0f), owner.Position()) *
                                               glm::mat4_cast(owner.Rotation()));
    // The scene looks down +z; OpenGL's eye looks down -z.
    return glm::scale(Matrix4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * worldToCamera;
}

Matrix4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Ray Camera::ScreenPointToRay(const Vector2& pixel, int screenWidth, int screenHeight) const {
    const float width = static_cast<float>(std::max(screenWidth, 1));
    const float height = static_cast<float>(std::max(screenHeight, 1));
    const float x = 2.0f * pixel.x / width - 1.0f;
    const float y = 2.0f * pixel.y / height - 1.0f;
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // In the camera's own frame it looks down +z, x right and y up.
    const Vector3 local{x * tanHalf * width / height, y * tanHalf, 1.0f};
    const GameObject& owner = Owner();
    const Quaternion rotation = owner.Rotation();
    return Ray{owner.Position() + rotation * (local * nearClip), glm::normalize(rotation * local)};
}

}  // namespace aisle
