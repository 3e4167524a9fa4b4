/*
 * Picks the scene's current camera and builds its view and projection matrices.
 */
#include "platform/Camera.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace aisle {

Camera* Camera::Current(const Scene& scene) {
    Camera* best = nullptr;
    for (Camera* camera : scene.FindAllActive<Camera>()) {
        // The strict comparison lets the first camera found win among equal depths; with no active
        // camera the result is null.
        if (best == nullptr || camera->depth > best->depth) {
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
    // The field of view is in degrees and spans the vertical; aspect is width over height and must
    // not be zero.
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

}  // namespace aisle
