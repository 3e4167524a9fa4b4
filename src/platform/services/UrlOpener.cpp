/*
 * Filters addresses by their text alone before passing them on. Open runs IsOpenable first, then
 * the virtual Launch, and records the address when both succeed, so a derived class changes how an
 * address is launched but not which ones are let through.
 */
#include "platform/services/UrlOpener.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace aisle {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
           });
}

bool IsControlOrSpace(char c) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
    // characters without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
}

// "user@host:port" must have a host, and a port, when given, of digits.
bool HasHost(std::string_view authority) {
    // The last '@' ends the user part: "a@b@host" leaves "host".
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    std::string_view host = authority;
    std::string_view port;
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        // A ']' at position 1 means empty brackets, "[]", which name no host.
        if (close == std::string_view::npos || close == 1) {
            return false;
        }
        host = authority.substr(0, close + 1);
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') {
                return false;
            }
            // "[::1]:80" gives host "[::1]" and port "80"; the brackets keep the address's own
            // colons from being taken for the port's.
            port = rest.substr(1);
        }
    } else if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    // An empty port passes, so "host:" is accepted; the number's range is not checked.
    const bool portOk =
        std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
    return !host.empty() && portOk;
}

}  // namespace

std::shared_ptr<UrlOpener> UrlOpener::MakeDefault(Scene& scene) {
    (void)scene;
    return std::make_shared<UrlOpener>();
}

bool UrlOpener::IsOpenable(std::string_view url) {
    if (std::any_of(url.begin(), url.end(), IsControlOrSpace)) {
        return false;
    }
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    // Cuts at the first path, query or fragment mark: "host:80/a?b" leaves "host:80". With none,
    // the whole rest is taken.
    return HasHost(rest.substr(0, rest.find_first_of("/?#")));
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsOpenable(url)) {
        Log::Warning("Not opening \"{}\": only http and https addresses with a host are opened",
                     Log::Printable(url));
        return false;
    }
    if (!Launch(url)) {
        return false;
    }
    opened.push_back(url);
    return true;
}

bool UrlOpener::Launch(const std::string& url) {
    Log::Info("Would open {} (headless)", url);
    return true;
}

}  // namespace aisle
