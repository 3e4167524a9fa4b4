#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/services/Locale.h"

namespace aisle {

class GameObject;
class LanguagePanel;
class UIButtonControl;

// One language button of the language panel, with the check mark of the language in use.
class LanguageToggle : public Component {
public:
    struct Settings {
        Handle<GameObject> mark;
        SystemLanguage language = SystemLanguage::English;
    };

    explicit LanguageToggle(const Settings& settings);

    SystemLanguage Language() const { return language; }

    void OnCreated() override;
    void OnDestroyed() override;

    void SetLanaguage();
    void SetLanguagePanel(LanguagePanel& panel);
    void ShowMark();
    void HideMark();

private:
    Handle<GameObject> mark;
    SystemLanguage language;
    Handle<LanguagePanel> languagePanel;
    Handle<UIButtonControl> btn;
};

}  // namespace aisle
