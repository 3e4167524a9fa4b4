#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/SceneSystem.h"

namespace aisle {

class HttpReply;
class Scene;

// Fetches web resources for the editor's tools (the translation import) without ever holding up
// a frame: a request is started by Get and moved on once a frame, on the main thread, by the
// client's poll, and its HttpReply is filled in when it ends.
//
// Every request is a GET with at most one header. Only https addresses are fetched; plain http
// only from the loopback address 127.0.0.1, which is where tests serve their replies. Certificates
// are always checked, a redirect is never followed (it ends the request with an error, so a
// request can never be sent on to an address nobody checked), and each request has a time limit
// and a cap on the size of its reply.
//
// The headless form (the default service, and every test's) reaches 127.0.0.1 alone, so a test
// or a headless run touches the network only when a test points it at its own server. The app
// installs the networked form for play in a window.
class HttpClient : public SceneSystem {
public:
    // Replies that arrived are taken in after the frame's other systems.
    static constexpr int kFrameOrder = system_order::kLast;

    struct Settings {
        // False: only 127.0.0.1 is reached.
        bool networkAllowed = false;
        std::chrono::milliseconds timeout{30'000};
        std::size_t maxReplyBytes = 16 * 1024 * 1024;
    };

    struct Header {
        std::string name;
        std::string value;
    };

    static std::shared_ptr<HttpClient> MakeDefault(Scene& scene);

    HttpClient();
    explicit HttpClient(Settings settings);
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    bool NetworkAllowed() const { return networkAllowed; }

    // Starts a GET. A request this client may not make (another scheme, another host when the
    // network is not allowed, a header with line breaks) comes back done at once, with the reason
    // as its error, and nothing is sent. Dropping the reply before it is done cancels the request.
    std::shared_ptr<const HttpReply> Get(const std::string& url, const Header& header = {});
    // Moves every request on as far as it can go without waiting, and fills in the replies of
    // those that ended.
    void Poll();
    // How many requests are under way.
    std::size_t Pending() const;

    void LateFrame() override { Poll(); }

    // Whether this client may fetch the address: https with a host, or http(s) from 127.0.0.1;
    // with the network not allowed, 127.0.0.1 alone. Empty when it may, else the reason.
    static std::string RefusalOf(std::string_view url, bool networkAllowed);

private:
    struct Transfer;
    struct Transfers;

    // Starts the web library at the first request; false, logged once, when it cannot start.
    bool Start();
    void Complete(Transfer& transfer, int result);

    bool networkAllowed;
    std::chrono::milliseconds timeout;
    std::size_t maxReplyBytes;
    std::unique_ptr<Transfers> transfers;
};

}  // namespace aisle
