#pragma once

#include "platform/services/UrlOpener.h"

namespace aisle {

// Opens checked addresses in the desktop's browser through SDL (xdg-open on Linux). SDL need not
// be initialised for it.
class SdlUrlOpener : public UrlOpener {
protected:
    bool Launch(const std::string& url) override;
};

}  // namespace aisle
