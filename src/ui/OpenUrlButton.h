#pragma once

#include <string>

#include "ui/UIButton.h"

namespace aisle {

// A button that opens a web page (the studio's page, the privacy policy) in the system browser.
class OpenUrlButton : public UIButton {
public:
    explicit OpenUrlButton(std::string url) : url(std::move(url)) {}

protected:
    void Tap() override;

private:
    std::string url;
};

}  // namespace aisle
