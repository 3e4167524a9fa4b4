#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace aisle {

class GameObject;
class TextLabel;
class UIButtonControl;

// The register's own screen: the running total, and while the customer pays the cash received,
// the change due and the change counted, the last coloured by whether it matches.
class CashmashineCanvas : public Component {
public:
    struct Settings {
        Handle<TextLabel> receivedText;
        Handle<TextLabel> totalText;
        Handle<TextLabel> changeText;
        Handle<TextLabel> givingText;
        Handle<GameObject> totalUI;
        Handle<GameObject> otherUI;
        Color givingMoneyWrong{0.9f, 0.25f, 0.2f, 1.0f};
        Color givingMoneyRight{0.3f, 0.85f, 0.35f, 1.0f};
        Handle<UIButtonControl> resetButton;
        Handle<UIButtonControl> okButton;
    };

    CashmashineCanvas() = default;
    explicit CashmashineCanvas(Settings settings);

    void OnStarted() override;

    void UpdateTotalText(float value);
    void UpdateReceivedText(float value);
    void UpdateChangeText(float value);
    void UpdateGivingText(float value);
    void ShowOtherUI();
    void HideOtherUI();
    bool IsGivingMatchChange(float change, float givingMoney);

private:
    void SetMoney(const Handle<TextLabel>& label, float value);

    Handle<TextLabel> receivedText;
    Handle<TextLabel> totalText;
    Handle<TextLabel> changeText;
    Handle<TextLabel> givingText;
    Handle<GameObject> totalUI;
    Handle<GameObject> otherUI;
    Color givingMoneyWrong;
    Color givingMoneyRight;
    Handle<UIButtonControl> resetButton;
    Handle<UIButtonControl> okButton;
};

}  // namespace aisle
