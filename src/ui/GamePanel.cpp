#include "ui/GamePanel.h"

namespace aisle {

void GamePanel::StartCheckOut() {
    if (UIElement* aim = Aim.Get()) {
        aim->Hide();
    }
}

void GamePanel::StopCheckOut() {
    if (UIElement* aim = Aim.Get()) {
        aim->Show();
    }
}

}  // namespace aisle
