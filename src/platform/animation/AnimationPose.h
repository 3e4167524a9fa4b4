#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace aisle {

// What one clip makes of a rig at one moment: for each part it moves (a child of the animated
// object, or a "a/b" path below it) the local position and the local rotation it takes. Whatever
// a clip leaves out stays at the part's rest pose, which is what lets two clips be blended part
// by part during a cross-fade: a walk's swinging legs come back to rest as the head starts to
// look round.
class AnimationPose {
public:
    struct Part {
        std::string path;
        std::optional<Vector3> localPosition;
        std::optional<Quaternion> localRotation;
    };

    void SetLocalPosition(std::string_view part, const Vector3& localPosition);
    void SetLocalRotation(std::string_view part, const Quaternion& localRotation);
    // Euler degrees, as the game's rigs are written.
    void SetLocalEuler(std::string_view part, const Vector3& localEulerDegrees);
    // Forgets every value and keeps the parts' names, so a pose made again each frame does not
    // allocate them again.
    void Clear();

    // In the order the parts were first set; a part may hold neither value after a Clear.
    const std::vector<Part>& Parts() const { return parts; }
    const Part* Find(std::string_view part) const;

private:
    Part& Entry(std::string_view part);

    std::vector<Part> parts;
};

}  // namespace aisle
