#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace aisle::testing {

// A web server of the test's own on 127.0.0.1, on a port the system picks: it takes one
// connection at a time, keeps the request it read, and answers with the canned bytes it was
// given, or, when told to hang, never answers until it stops. Plain sockets on a thread of the
// test, so the web client under test meets a real server without the network.
class LocalHttpServer {
public:
    explicit LocalHttpServer(std::string reply) : reply(std::move(reply)) {
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (listener < 0 ||
            ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener, 4) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("the test's web server cannot listen on 127.0.0.1");
        }
        port = ntohs(address.sin_port);
        thread = std::thread([this] { Serve(); });
    }

    ~LocalHttpServer() {
        stopping = true;
        thread.join();
        ::close(listener);
    }

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // A whole HTTP/1.1 response. Without a length the body ends where the connection closes.
    static std::string Response(int status, std::string_view body, std::string_view headers = "",
                                bool withLength = true) {
        std::string text = "HTTP/1.1 " + std::to_string(status) + " Canned\r\n";
        text += "Content-Type: application/json\r\nConnection: close\r\n";
        if (withLength) {
            text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
        }
        text += headers;
        text += "\r\n";
        text += body;
        return text;
    }

    // The server reads each request and never answers it.
    void Hang() { hanging = true; }

    int Port() const { return port; }
    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
    }

    // The head of every request read so far (request line and headers), in order.
    std::vector<std::string> Requests() const {
        std::lock_guard lock(mutex);
        return requests;
    }

    // A port on 127.0.0.1 where nothing listens: the system's pick, let go at once.
    static int ClosedPort() {
        const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(probe);
        return ntohs(address.sin_port);
    }

private:
    // Waits for the socket to be readable, a little at a time, so that stopping is noticed.
    bool WaitReadable(int socket) const {
        while (!stopping) {
            pollfd wait{socket, POLLIN, 0};
            if (::poll(&wait, 1, 20) > 0) {
                return true;
            }
        }
        return false;
    }

    void Serve() {
        while (WaitReadable(listener)) {
            const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) {
                continue;
            }
            std::string head;
            char buffer[4096];
            while (head.find("\r\n\r\n") == std::string::npos && WaitReadable(connection)) {
                const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
                if (got <= 0) {
                    break;
                }
                head.append(buffer, static_cast<std::size_t>(got));
            }
            {
                std::lock_guard lock(mutex);
                requests.push_back(head.substr(0, head.find("\r\n\r\n")));
            }
            if (hanging) {
                while (WaitReadable(connection)) {
                    if (::recv(connection, buffer, sizeof buffer, 0) <= 0) {
                        break;  // the client gave up
                    }
                }
            } else {
                std::string_view rest = reply;
                while (!rest.empty()) {
                    // MSG_NOSIGNAL: a client that stopped reading must not end the test run.
                    const ssize_t sent = ::send(connection, rest.data(), rest.size(), MSG_NOSIGNAL);
                    if (sent <= 0) {
                        break;
                    }
                    rest.remove_prefix(static_cast<std::size_t>(sent));
                }
            }
            ::close(connection);
        }
    }

    const std::string reply;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping = false;
    std::atomic<bool> hanging = false;
    mutable std::mutex mutex;
    std::vector<std::string> requests;
    std::thread thread;
};

}  // namespace aisle::testing
