/*
 * Turns clicks on the engine button of its object into language choices. It listens from creation
 * to destruction and passes itself to the panel, which in turn sets the marks.
 */
#include "localization/LanguageToggle.h"

#include "localization/LanguagePanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/UIButtonControl.h"

namespace aisle {

LanguageToggle::LanguageToggle(const Settings& settings)
    : mark(settings.mark), language(settings.language) {}

void LanguageToggle::OnCreated() {
    UIButtonControl* button = Owner().GetComponent<UIButtonControl>();
    if (button == nullptr) {
        Log::Error("The language button \"{}\" has no engine button", Owner().Name());
        // The button handle stays empty here, so OnDestroyed has no listener to remove.
        return;
    }
    btn = Handle<UIButtonControl>(button);
    button->AddListener(*this, &LanguageToggle::SetLanaguage);
}

void LanguageToggle::OnDestroyed() {
    // The button may be gone before the toggle, hence the check.
    if (UIButtonControl* button = btn.Get()) {
        button->RemoveListener(*this, &LanguageToggle::SetLanaguage);
    }
}

void LanguageToggle::SetLanaguage() {
    // Until a panel has introduced itself through SetLanguagePanel, a click does nothing.
    if (LanguagePanel* panel = languagePanel.Get()) {
        panel->ChangeLanaguage(*this);
    }
}

void LanguageToggle::SetLanguagePanel(LanguagePanel& panel) {
    languagePanel = Handle<LanguagePanel>(panel);
}

void LanguageToggle::ShowMark() {
    if (GameObject* object = mark.Get()) {
        object->SetActive(true);
    }
}

void LanguageToggle::HideMark() {
    if (GameObject* object = mark.Get()) {
        object->SetActive(false);
    }
}

}  // namespace aisle
