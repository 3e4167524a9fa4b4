#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace aisle {

// Where text sits in its rectangle. A paragraph that reads right to left (Arabic) is set against
// the right edge when its alignment is on the left, which is where such a reader starts.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A stretch of text in one style, in the order it is written.
struct TextRun {
    std::string text;
    Color color;
    float size = 32.0f;
    bool bold = false;
};

// A label of UTF-8 text in the UI object's rectangle: prices, names, messages, in any of the
// game's languages. Lines break at '\n', and at spaces to fit the width when wrapping; text that
// does not fit the height runs past it.
class TextLabel : public Component {
public:
    std::string text;
    Color color;
    float fontSize = 32.0f;  // canvas units, the height of a line
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bold = false;
    bool wrap = true;
    // Above 0, the label shrinks its text, down to this size, until its longest word fits the
    // width: a short caption in a narrow button stays whole instead of breaking inside a word.
    float minFontSize = 0.0f;
    // Whether the label takes touches and clicks like an image does; labels usually let them
    // through to what is under them.
    bool raycastTarget = false;

    TextLabel() = default;
    explicit TextLabel(std::string text, float fontSize = 32.0f,
                       TextAnchor alignment = TextAnchor::UpperLeft, const Color& color = {})
        : text(std::move(text)), color(color), fontSize(fontSize), alignment(alignment) {}

    // The text as styled runs, for drawing; a plain label is one run in its own style.
    virtual std::vector<TextRun> Runs() const;
};

}  // namespace aisle
