/*
 * Polls the save store's writing state each frame and compares it with the last state seen, so a
 * lasting failure is told once and not every frame.
 */
#include "ui/SaveNotice.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "ui/StatsPanel.h"

namespace aisle {

void SaveNotice::OnStarted() {
    shown = GetScene().Service<SaveStore>().WritingState();
    if (shown == SaveStore::Writing::NotThisRun) {
        Show(kNotThisRunMessage);
    }
}

void SaveNotice::OnUpdate() {
    const SaveStore::Writing now = GetScene().Service<SaveStore>().WritingState();
    if (now == shown) {
        return;
    }
    if (now == SaveStore::Writing::Failing) {
        Show(kCannotSaveMessage);
    } else if (now == SaveStore::Writing::Saves) {
        Show(kSavesAgainMessage);
    }
    // Recorded for every change, including one to NotThisRun, which posts nothing here.
    shown = now;
}

void SaveNotice::Show(const char* message) {
    if (StatsPanel* stats = Owner().GetComponent<StatsPanel>()) {
        stats->ShowNotification(message, kSeconds);
    }
}

}  // namespace aisle
