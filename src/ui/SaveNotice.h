#pragma once

#include "platform/core/Component.h"
#include "platform/services/SaveStore.h"

namespace aisle {

// Tells the player, through the HUD's notification line, when the game cannot save: once when
// writing starts failing, once when it works again, and at the start when nothing will be saved
// this run. Sits beside the StatsPanel whose line it uses.
class SaveNotice : public Component {
public:
    static constexpr const char* kCannotSaveMessage = "The game cannot save right now";
    static constexpr const char* kSavesAgainMessage = "Saving works again";
    static constexpr const char* kNotThisRunMessage = "Nothing will be saved this run";
    static constexpr float kSeconds = 4.0f;

    void OnStarted() override;
    void OnUpdate() override;

private:
    void Show(const char* message);

    SaveStore::Writing shown = SaveStore::Writing::Saves;
};

}  // namespace aisle
