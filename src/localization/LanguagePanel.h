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
    void OnStarted() override;

    void ChangeLanaguage(LanguageToggle& toggle);

private:
    std::vector<Handle<TextLocalization>> textLocalizations;
    std::vector<Handle<LanguageToggle>> languageToggles;
};

}  // namespace aisle
