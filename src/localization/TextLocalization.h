#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class RichTextLabel;
class TextLabel;

// Fills the label on its object with a text of the translation table, each time the label is
// shown, so a label shows the language that was chosen when it last appeared.
class TextLocalization : public Component {
public:
    struct Settings {
        std::string _itemName;
        bool _isUpperCase = false;
    };

    explicit TextLocalization(const Settings& settings);

    const std::string& ItemName() const { return _itemName; }
    // The labels on the object, looked up until one is found.
    TextLabel* TextComponent();
    RichTextLabel* TmpText();

    void OnActivated() override;
    void UpdateView();

private:
    std::string _itemName;
    bool _isUpperCase;
    Handle<TextLabel> _textUI;
    Handle<RichTextLabel> _tpmText;
};

}  // namespace aisle
