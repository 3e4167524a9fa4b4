#pragma once

#include <string>

namespace aisle {

// The answer to one request of the HttpClient, filled in by the client's poll when the exchange
// ends: the server's status and body, or why there was no usable answer. Editor tools hold it
// while they wait a frame at a time.
class HttpReply {
public:
    bool Done() const { return done; }
    // Done, answered, and with a 2xx status.
    bool Succeeded() const { return done && error.empty() && status >= 200 && status < 300; }
    // The server's status; 0 when it never answered.
    int Status() const { return status; }
    const std::string& Body() const { return body; }
    // Why the exchange failed (no connection, a redirect, a reply too large, a timeout); empty
    // when the server answered, whatever its status. Never holds the address or the header value.
    const std::string& Error() const { return error; }

private:
    friend class HttpClient;

    void Finish(int answeredStatus, std::string answeredBody);
    void Fail(std::string reason);

    bool done = false;
    int status = 0;
    std::string body;
    std::string error;
};

}  // namespace aisle
