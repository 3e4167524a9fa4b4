#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "ui/Panel.h"

namespace aisle {

class LanguageToggle;
class TextLocalization;

// The language choice: one toggle per language, the current one marked. Choosing one stores it
// and refreshes every label that was showing when the panel first opened.
class LanguagePanel : public Panel {
public:
    // Marks the current language as the panel is shown, so its first picture has them right.
    void OnActivated() override;
    void OnStarted() override;

    void ChangeLanaguage(LanguageToggle& toggle);

private:
    std::vector<Handle<TextLocalization>> textLocalizations;
    std::vector<Handle<LanguageToggle>> languageToggles;
};

}  // namespace aisle
