/*
 * Feeds a list of acceptable and a list of unacceptable addresses to the scene's UrlOpener. Open
 * must return true for the first list and false for the second, with a warning logged for each
 * refusal. The opener's own record of opened addresses is compared at the end, so one scene and
 * one log capture serve both lists.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/UrlOpener.h"

namespace aisle {
namespace {

TEST(UrlOpenerTest, OnlyWebAddressesWithAHostAreOpened) {
    const char* accepted[] = {
        "https://example.com",
        "http://example.com/privacy?lang=de#top",
        "HTTPS://Example.com/Policy",
        "https://example.com:8443/",
        "https://user@example.com/",
        "https://[::1]:8080/",
        "https://example.com/caf\xC3\xA9",
    };
    const char* refused[] = {
        "",
        "example.com",
        "www.example.com/page",
        "ftp://example.com",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "mailto:shop@example.com",
        "http:/example.com",
        "https://",
        "https:///path",
        "https://?q=1",
        "https://:80/",
        "https://example.com:port/",
        "https://[::1/",
        "https://exa mple.com",
        "https://example.com/a b",
        " https://example.com",
        "https://example.com/\n--help",
        "https://example.com\t",
        "https://example.com/\x7F",
    };
    Scene scene;
    UrlOpener& opener = scene.Service<UrlOpener>();
    ScopedLogCapture log;
    for (const char* url : accepted) {
        EXPECT_TRUE(opener.Open(url)) << url;
    }
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 0);
    for (const char* url : refused) {
        EXPECT_FALSE(opener.Open(url)) << url;
    }
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), static_cast<int>(std::size(refused)));
    EXPECT_TRUE(log.Sink().Contains("\"ftp://example.com\""));
    // The newline must appear in the log as the four characters \x0A, which keeps the quoted
    // address on one line.
    EXPECT_TRUE(log.Sink().Contains("\"https://example.com/\\x0A--help\""));
    // Accepted addresses are recorded in order and unchanged, capitals included, and no refused
    // one slips in.
    EXPECT_EQ(opener.Opened(), std::vector<std::string>(std::begin(accepted), std::end(accepted)));
}

}  // namespace
}  // namespace aisle
