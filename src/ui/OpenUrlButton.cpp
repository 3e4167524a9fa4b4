#include "ui/OpenUrlButton.h"

#include "platform/Scene.h"
#include "platform/UrlOpener.h"

namespace aisle {

// Opens the page instead of telling listeners: OnTap stays silent.
void OpenUrlButton::Tap() {
    GetScene().Service<UrlOpener>().Open(url);
}

}  // namespace aisle
