/*
 * Passes fades and clip-length queries to the owner's animator controller, which is looked up once
 * at creation and held by handle. With no controller a fade is silently dropped, while a length
 * query logs an error.
 */
#include "customers/CharacterAnimatorHandler.h"

#include "platform/animation/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace aisle {

void CharacterAnimatorHandler::OnCreated() {
    anim = Handle<AnimatorController>(Owner().GetComponent<AnimatorController>());
}

void CharacterAnimatorHandler::CrossFadeAnimation(const std::string& name, float fadeLength) {
    if (AnimatorController* controller = anim.Get()) {
        controller->CrossFade(name, fadeLength);
    }
}

float CharacterAnimatorHandler::GetAnimationClipLength(const std::string& animName) const {
    const AnimatorController* controller = anim.Get();
    // A missing controller and a missing clip both end as an empty optional, so one check below
    // covers them.
    const auto length = controller != nullptr ? controller->ClipLength(animName) : std::nullopt;
    if (!length) {
        Log::Error("Customer '{}' has no animation clip named '{}'", Owner().Name(), animName);
        // CharacterMeditateState stores this as its delay, and a 0 makes it ask again on the next
        // enter.
        return 0.0f;
    }
    return *length;
}

}  // namespace aisle
