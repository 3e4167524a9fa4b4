#pragma once

#include "platform/core/CallbackList.h"
#include "ui/UIButton.h"

namespace aisle {

class ChangeMoneySO;

// One denomination button of the change panel: a tap gives one note or coin of it.
class ChangeMoneyButton : public UIButton {
public:
    struct Settings {
        const ChangeMoneySO* changeMoneySO = nullptr;
    };

    ChangeMoneyButton() = default;
    explicit ChangeMoneyButton(const Settings& settings);

    CallbackList<const ChangeMoneySO*> OnChange;

    const ChangeMoneySO* Denomination() const { return changeMoneySO; }

    // Raises OnChange with the denomination, not OnTap.
    void Tap() override;

private:
    const ChangeMoneySO* changeMoneySO = nullptr;
};

}  // namespace aisle
