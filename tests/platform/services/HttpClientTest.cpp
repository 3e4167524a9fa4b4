#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/core/Scene.h"
#include "platform/services/HttpClient.h"
#include "platform/services/HttpReply.h"
#include "support/LocalHttpServer.h"

namespace aisle {
namespace {

using testing::LocalHttpServer;

// Polls as a frame loop would, until the reply is in (or a generous bound runs out).
void WaitFor(HttpClient& client, const HttpReply& reply) {
    for (int i = 0; i < 2000 && !reply.Done(); ++i) {
        client.Poll();
        if (!reply.Done()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
}

TEST(HttpClientTest, OnlyHttpsIsFetchedAndPlainHttpOnlyFromTheLoopbackAddress) {
    struct Case {
        const char* url;
        bool networked;  // allowed by the networked client
        bool headless;   // allowed by the headless one
    };
    const Case cases[] = {
        {"https://sheets.example.com/v4/spreadsheets/abc/values/A2:M", true, false},
        {"HTTPS://Example.com/", true, false},
        {"https://example.com:8443/x?y=1", true, false},
        {"http://127.0.0.1:8080/reply", true, true},
        {"https://127.0.0.1/", true, true},
        {"http://example.com/", false, false},
        {"http://localhost/", false, false},  // a name can resolve anywhere
        {"http://127.0.0.1.example.com/", false, false},
        {"http://127.0.0.1@example.com/", false, false},
        {"https://user:secret@example.com/", false, false},
        {"ftp://example.com/file", false, false},
        {"file:///etc/passwd", false, false},
        {"gopher://127.0.0.1/", false, false},
        {"example.com/page", false, false},
        {"", false, false},
        {"https://exa mple.com/", false, false},
        {"https://example.com/\r\nHost: elsewhere", false, false},
        {"https:///path", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HttpClient::RefusalOf(c.url, true).empty(), c.networked) << c.url;
        EXPECT_EQ(HttpClient::RefusalOf(c.url, false).empty(), c.headless) << c.url;
    }
}

TEST(HttpClientTest, ARefusedRequestIsDoneAtOnceAndSendsNothing) {
    LocalHttpServer server(LocalHttpServer::Response(200, "{}"));
    HttpClient headless;
    HttpClient networked(HttpClient::Settings{.networkAllowed = true});
    const std::string port = std::to_string(server.Port());
    struct Case {
        HttpClient& client;
        std::string url;
        HttpClient::Header header;
    };
    const Case cases[] = {
        {headless, "https://example.com/", {}},
        {networked, "http://example.com/", {}},
        {networked, "ftp://127.0.0.1:" + port + "/", {}},
        // A value with a line break would add a header, or a request, of its own.
        {headless, server.Url("/"), {"X-Key", "abc\r\nX-Other: 1"}},
        {headless, server.Url("/"), {"X Key", "abc"}},
    };
    for (const Case& c : cases) {
        const auto reply = c.client.Get(c.url, c.header);
        EXPECT_TRUE(reply->Done()) << c.url;
        EXPECT_FALSE(reply->Succeeded()) << c.url;
        EXPECT_FALSE(reply->Error().empty()) << c.url;
        EXPECT_EQ(c.client.Pending(), 0u) << c.url;
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST(HttpClientTest, TheHeadlessDefaultReachesNoNetwork) {
    Scene scene;
    EXPECT_FALSE(scene.Service<HttpClient>().NetworkAllowed());
}

TEST(HttpClientTest, AGetSendsItsHeaderAndReadsStatusAndBody) {
    LocalHttpServer server(LocalHttpServer::Response(200, R"({"values": []})"));
    HttpClient client;
    const auto reply = client.Get(server.Url("/v4/sheet/values/A2:M"), {"X-Goog-Api-Key", "k-1"});
    EXPECT_FALSE(reply->Done());  // nothing arrives until the client is polled
    WaitFor(client, *reply);
    ASSERT_TRUE(reply->Succeeded()) << reply->Error();
    EXPECT_EQ(reply->Status(), 200);
    EXPECT_EQ(reply->Body(), R"({"values": []})");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].starts_with("GET /v4/sheet/values/A2:M HTTP/1.1\r\n")) << requests[0];
    EXPECT_NE(requests[0].find("\r\nX-Goog-Api-Key: k-1"), std::string::npos) << requests[0];
    EXPECT_EQ(client.Pending(), 0u);
}

TEST(HttpClientTest, AnErrorStatusIsAnAnswerThatDidNotSucceed) {
    LocalHttpServer server(LocalHttpServer::Response(403, R"({"error": "denied"})"));
    HttpClient client;
    const auto reply = client.Get(server.Url("/"));
    WaitFor(client, *reply);
    ASSERT_TRUE(reply->Done());
    EXPECT_FALSE(reply->Succeeded());
    EXPECT_EQ(reply->Status(), 403);
    EXPECT_TRUE(reply->Error().empty());
}

TEST(HttpClientTest, ARedirectIsAnErrorAndNeverFollowed) {
    for (int status : {301, 302, 307, 308}) {
        LocalHttpServer server(LocalHttpServer::Response(status, ""));
        const std::string elsewhere = "Location: " + server.Url("/elsewhere") + "\r\n";
        LocalHttpServer redirecting(LocalHttpServer::Response(status, "", elsewhere));
        HttpClient client;
        const auto reply = client.Get(redirecting.Url("/first"));
        WaitFor(client, *reply);
        ASSERT_TRUE(reply->Done()) << status;
        EXPECT_FALSE(reply->Succeeded()) << status;
        EXPECT_NE(reply->Error().find("redirect"), std::string::npos) << reply->Error();
        EXPECT_EQ(redirecting.Requests().size(), 1u) << status;
        EXPECT_TRUE(server.Requests().empty()) << status;
    }
}

TEST(HttpClientTest, AReplyOverTheCapIsAnErrorWithOrWithoutItsLength) {
    struct Case {
        std::size_t bodySize;
        bool withLength;
        bool fits;
    };
    const Case cases[] = {
        {5000, true, false},
        {5000, false, false},
        {1000, true, true},  // exactly the cap
        {1000, false, true},
    };
    for (const Case& c : cases) {
        LocalHttpServer server(
            LocalHttpServer::Response(200, std::string(c.bodySize, 'x'), "", c.withLength));
        HttpClient client(HttpClient::Settings{.maxReplyBytes = 1000});
        const auto reply = client.Get(server.Url("/"));
        WaitFor(client, *reply);
        ASSERT_TRUE(reply->Done()) << c.bodySize << " " << c.withLength;
        EXPECT_EQ(reply->Succeeded(), c.fits) << c.bodySize << " " << c.withLength;
        if (c.fits) {
            EXPECT_EQ(reply->Body().size(), c.bodySize);
        } else {
            EXPECT_NE(reply->Error().find("larger than 1000 bytes"), std::string::npos)
                << reply->Error();
            EXPECT_TRUE(reply->Body().empty());
        }
    }
}

TEST(HttpClientTest, AServerThatNeverAnswersTimesOut) {
    LocalHttpServer server("");
    server.Hang();
    HttpClient client(HttpClient::Settings{.timeout = std::chrono::milliseconds(200)});
    const auto reply = client.Get(server.Url("/"));
    WaitFor(client, *reply);
    ASSERT_TRUE(reply->Done());
    EXPECT_FALSE(reply->Succeeded());
    EXPECT_NE(reply->Error().find("timed out"), std::string::npos) << reply->Error();
}

TEST(HttpClientTest, AClosedPortIsAnErrorWithNoStatus) {
    HttpClient client;
    const auto reply =
        client.Get("http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/");
    WaitFor(client, *reply);
    ASSERT_TRUE(reply->Done());
    EXPECT_FALSE(reply->Succeeded());
    EXPECT_EQ(reply->Status(), 0);
    EXPECT_FALSE(reply->Error().empty());
}

TEST(HttpClientTest, AReplyNobodyHoldsIsDropped) {
    LocalHttpServer server("");
    server.Hang();
    HttpClient client;
    auto reply = client.Get(server.Url("/"));
    client.Poll();
    EXPECT_EQ(client.Pending(), 1u);
    reply.reset();
    client.Poll();
    EXPECT_EQ(client.Pending(), 0u);
}

}  // namespace
}  // namespace aisle
