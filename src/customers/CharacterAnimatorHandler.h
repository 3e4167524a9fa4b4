#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class AnimatorController;

// A customer's way to its animations: every change is a cross-fade by state name, the fade a
// share of the state being left.
class CharacterAnimatorHandler : public Component {
public:
    AnimatorController* Anim() const { return anim.Get(); }

    void OnCreated() override;

    void CrossFadeAnimation(const std::string& name, float fadeLength);
    // The length in seconds of the first clip of that exact name; 0 with an error when there is
    // none.
    float GetAnimationClipLength(const std::string& animName) const;

private:
    Handle<AnimatorController> anim;
};

}  // namespace aisle
