/*
 * Gives a hand pose its kind's name and switches its whole object on or off.
 */
#include "player/ObjectView.h"

#include "platform/core/GameObject.h"
#include "player/ObjectData.h"

namespace aisle {

const std::string& ObjectView::UniqueName() const {
    // Static, so the returned reference stays valid after the call.
    static const std::string none;
    return info != nullptr ? info->UniqueName() : none;
}

void ObjectView::Show(bool show) {
    Owner().SetActive(show);
}

}  // namespace aisle
