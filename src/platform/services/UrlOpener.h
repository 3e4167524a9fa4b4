#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

class Scene;

// Opens web pages in the player's browser (the privacy policy, the studio's page). Only
// "http://" and "https://" addresses with a host and no spaces or control characters are opened;
// anything else is refused with a warning, so a bad link in the data can never start a program or
// open a local file.
//
// This headless form opens nothing and records the addresses it would have opened;
// SdlUrlOpener opens them.
class UrlOpener {
public:
    static std::shared_ptr<UrlOpener> MakeDefault(Scene& scene);

    virtual ~UrlOpener() = default;

    // True when the address was handed to the browser.
    bool Open(const std::string& url);
    // Every address opened so far, in order.
    const std::vector<std::string>& Opened() const { return opened; }

    static bool IsOpenable(std::string_view url);

protected:
    // Hands a checked address to the system; false, with a warning, when that fails.
    virtual bool Launch(const std::string& url);

private:
    std::vector<std::string> opened;
};

}  // namespace aisle
