/*
 * Keeps the toggles' marks and the labels in step with the chosen language. Activation gathers the
 * toggles, gives each the panel to call back and marks the current one; a toggle then reports its
 * click through ChangeLanaguage.
 */
#include "localization/LanguagePanel.h"

#include "localization/LanguageToggle.h"
#include "localization/LocalizationManager.h"
#include "localization/PlayerData.h"
#include "localization/TextLocalization.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace aisle {

void LanguagePanel::OnActivated() {
    // Starting waits for the next frame, and a panel opened by a click is drawn before that.
    if (languageToggles.empty()) {
        for (LanguageToggle* toggle : Owner().GetComponentsInChildren<LanguageToggle>()) {
            languageToggles.emplace_back(toggle);
        }
    }
    const SystemLanguage current = LocalizationManager::Of(GetScene()).CurrentLanguage();
    for (const auto& handle : languageToggles) {
        if (LanguageToggle* toggle = handle.Get()) {
            toggle->SetLanguagePanel(*this);
            if (toggle->Language() == current) {
                toggle->ShowMark();
            } else {
                toggle->HideMark();
            }
        }
    }
}

void LanguagePanel::OnStarted() {
    for (TextLocalization* label : GetScene().FindAllActive<TextLocalization>()) {
        textLocalizations.emplace_back(label);
    }
}

void LanguagePanel::ChangeLanaguage(LanguageToggle& toggle) {
    // Stored before the labels refresh, because UpdateView takes no argument and has to find the
    // new language by itself.
    PlayerData::SetLanguage(GetScene(), static_cast<int>(toggle.Language()));
    PlayerData::SetIsLanguageSelected(GetScene(), true);
    for (const auto& handle : textLocalizations) {
        if (TextLocalization* label = handle.Get()) {
            label->UpdateView();
        }
    }
    // The chosen toggle is normally in this list too, so its mark is shown after the loop; shown
    // earlier, it would be hidden again.
    for (const auto& handle : languageToggles) {
        if (LanguageToggle* other = handle.Get()) {
            other->HideMark();
        }
    }
    toggle.ShowMark();
}

}  // namespace aisle
