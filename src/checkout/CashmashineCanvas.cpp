/*
 * Writes the four money lines of the register's screen and shows or hides the block used while the
 * customer pays. Each Update method passes its own label to SetMoney, which formats the amount.
 * The total is independent of the payment block: hiding the block zeroes the received, change and
 * giving lines but leaves the total as it is.
 */
#include "checkout/CashmashineCanvas.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/Locale.h"
#include "platform/ui/TextLabel.h"
#include "ui/MoneyText.h"

namespace aisle {

CashmashineCanvas::CashmashineCanvas(Settings settings)
    : receivedText(std::move(settings.receivedText)),
      totalText(std::move(settings.totalText)),
      changeText(std::move(settings.changeText)),
      givingText(std::move(settings.givingText)),
      totalUI(std::move(settings.totalUI)),
      otherUI(std::move(settings.otherUI)),
      givingMoneyWrong(settings.givingMoneyWrong),
      givingMoneyRight(settings.givingMoneyRight),
      resetButton(std::move(settings.resetButton)),
      okButton(std::move(settings.okButton)) {}

void CashmashineCanvas::OnStarted() {
    UpdateTotalText(0.0f);
    UpdateReceivedText(0.0f);
    UpdateChangeText(0.0f);
    UpdateGivingText(0.0f);
    // Starts with the payment block off; the total is not touched by this call, so it needs its
    // own zero above.
    HideOtherUI();
}

void CashmashineCanvas::SetMoney(const Handle<TextLabel>& label, float value) {
    if (TextLabel* text = label.Get()) {
        text->text = MoneyText(GetScene().Service<Locale>(), value);
    }
}

void CashmashineCanvas::UpdateTotalText(float value) {
    SetMoney(totalText, value);
}

void CashmashineCanvas::UpdateReceivedText(float value) {
    SetMoney(receivedText, value);
}

void CashmashineCanvas::UpdateChangeText(float value) {
    SetMoney(changeText, value);
}

void CashmashineCanvas::UpdateGivingText(float value) {
    SetMoney(givingText, value);
}

void CashmashineCanvas::ShowOtherUI() {
    if (GameObject* block = otherUI.Get()) {
        block->SetActive(true);
    }
}

void CashmashineCanvas::HideOtherUI() {
    if (GameObject* block = otherUI.Get()) {
        block->SetActive(false);
    }
    // Zeroed while hidden, so the next ShowOtherUI does not bring back the last customer's
    // figures.
    UpdateReceivedText(0.0f);
    UpdateChangeText(0.0f);
    UpdateGivingText(0.0f);
}

// The comparison is exact, with no tolerance, so both amounts should be rounded the same way, as
// ToWholeCents does. With 2.35 due and 2.30 counted it returns false and paints the wrong colour.
// The result does not depend on the label being there.
bool CashmashineCanvas::IsGivingMatchChange(float change, float givingMoney) {
    const bool match = change == givingMoney;
    if (TextLabel* text = givingText.Get()) {
        text->color = match ? givingMoneyRight : givingMoneyWrong;
    }
    return match;
}

}  // namespace aisle
