#include "ui/OpenUrlButton.h"

#include "platform/core/Scene.h"
#include "platform/services/UrlOpener.h"

namespace aisle {

// Opens the page instead of telling listeners: OnTap stays silent.
void OpenUrlButton::Tap() {
    GetScene().Service<UrlOpener>().Open(url);
}

}  // namespace aisle
