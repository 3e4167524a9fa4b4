/*
 * Puts a translated text into the label on the component's own object. Activation calls
 * UpdateView, which gets the text from the scene's LocalizationManager, upper-cases it if set to,
 * and writes it to one label. A language change while the label stays active shows only after
 * another UpdateView.
 */
#include "localization/TextLocalization.h"

#include "localization/LocalizationManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/Locale.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/TextLabel.h"

namespace aisle {

TextLocalization::TextLocalization(const Settings& settings)
    : _itemName(settings._itemName), _isUpperCase(settings._isUpperCase) {}

TextLabel* TextLocalization::TextComponent() {
    // An empty handle is looked up again on the next call, so a label added to the object later is
    // still found.
    if (!_textUI) {
        _textUI = Handle<TextLabel>(Owner().GetComponent<TextLabel>());
    }
    return _textUI.Get();
}

RichTextLabel* TextLocalization::TmpText() {
    if (!_tpmText) {
        _tpmText = Handle<RichTextLabel>(Owner().GetComponent<RichTextLabel>());
    }
    return _tpmText.Get();
}

void TextLocalization::OnActivated() {
    UpdateView();
}

void TextLocalization::UpdateView() {
    // A key the table lacks clears the label, so no earlier text stays on it.
    std::string text = LocalizationManager::Of(GetScene()).GetText(_itemName).value_or("");
    if (_isUpperCase && !text.empty()) {
        text = GetScene().Service<Locale>().ToUpper(text);
    }
    // The plain label wins when the object has both.
    if (TextLabel* plain = TextComponent()) {
        plain->text = text;
    } else if (RichTextLabel* rich = TmpText()) {
        rich->text = text;
    }
}

}  // namespace aisle
