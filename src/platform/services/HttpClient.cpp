#include "platform/services/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/HttpReply.h"

namespace aisle {
namespace {

constexpr std::string_view kLoopback = "127.0.0.1";

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsControlOrSpace(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
}

// A header name is a token; its value may hold no line break or other control character, so a
// value read from a settings file can never add a header or a request of its own.
bool IsHeaderName(std::string_view name) {
    constexpr std::string_view kSpecial = "!#$%&'*+-.^_`|~";
    return !name.empty() && std::all_of(name.begin(), name.end(), [&](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               kSpecial.find(c) != std::string_view::npos;
    });
}

bool IsHeaderValue(std::string_view value) {
    return std::none_of(value.begin(), value.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t') || byte == 0x7F;
    });
}

// One part of a parsed address, as curl will use it; empty when the address has none.
std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || text == nullptr) {
        return {};
    }
    std::string copy(text);
    curl_free(text);
    return copy;
}

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlPointer = std::unique_ptr<CURLU, UrlDeleter>;

// The address as curl reads it, with the reason it may not be fetched (empty when it may). The
// check works on curl's own reading, so what is checked is what is fetched.
UrlPointer ParseAllowed(std::string_view url, bool networkAllowed, std::string& refusal) {
    InitCurlOnce();
    if (url.empty() || std::any_of(url.begin(), url.end(), IsControlOrSpace)) {
        refusal = "the address is empty or holds spaces or control characters";
        return nullptr;
    }
    // curl would read "https:///x" as the host "x": an address names its host right after "//".
    const std::size_t start = url.find("://");
    if (start == std::string_view::npos || url.substr(start + 3).starts_with('/')) {
        refusal = "the address has no host";
        return nullptr;
    }
    UrlPointer parsed(curl_url());
    const std::string text(url);
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        refusal = "the address cannot be read as a web address";
        return nullptr;
    }
    const std::string scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
    const std::string host = PartOf(parsed.get(), CURLUPART_HOST);
    if (!PartOf(parsed.get(), CURLUPART_USER).empty() ||
        !PartOf(parsed.get(), CURLUPART_PASSWORD).empty()) {
        refusal = "addresses with a user name are not fetched";
        return nullptr;
    }
    if (host.empty()) {
        refusal = "the address has no host";
        return nullptr;
    }
    const bool loopback = host == kLoopback;
    if (scheme != "https" && !(scheme == "http" && loopback)) {
        refusal = "only https addresses are fetched (plain http only from 127.0.0.1)";
        return nullptr;
    }
    if (!networkAllowed && !loopback) {
        refusal = "this run reaches no network: only 127.0.0.1 is fetched";
        return nullptr;
    }
    refusal.clear();
    return parsed;
}

}  // namespace

// One request under way: curl's handle, what it has received, and the reply it fills in. The
// reply is held weakly: once its reader lets go, nobody wants the answer.
struct HttpClient::Transfer {
    std::weak_ptr<HttpReply> reply;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    UrlPointer url;
    std::string secret;  // the header's value, kept out of every error text
    std::string body;
    std::size_t cap = 0;
    bool overCap = false;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
        curl_slist_free_all(headers);
    }

    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        if (transfer.body.size() + bytes > transfer.cap) {
            transfer.overCap = true;
            return 0;  // curl ends the transfer with a write error
        }
        transfer.body.append(data, bytes);
        return bytes;
    }
};

struct HttpClient::Transfers {
    CURLM* multi = nullptr;
    bool startFailed = false;
    std::vector<std::unique_ptr<Transfer>> list;

    void Remove(Transfer& transfer) {
        curl_multi_remove_handle(multi, transfer.easy);
        std::erase_if(list, [&](const auto& t) { return t.get() == &transfer; });
    }
};

std::shared_ptr<HttpClient> HttpClient::MakeDefault(Scene& scene) {
    (void)scene;
    return std::make_shared<HttpClient>();
}

HttpClient::HttpClient() : HttpClient(Settings{}) {}

HttpClient::HttpClient(Settings settings)
    : networkAllowed(settings.networkAllowed),
      timeout(settings.timeout),
      maxReplyBytes(settings.maxReplyBytes),
      transfers(std::make_unique<Transfers>()) {}

// The library, TLS and all, starts with the first request rather than with the client: play sends
// none, and starting it holds 2 MB of a windowed run's memory.
bool HttpClient::Start() {
    if (transfers->multi == nullptr && !transfers->startFailed) {
        InitCurlOnce();
        transfers->multi = curl_multi_init();
        if (transfers->multi == nullptr) {
            transfers->startFailed = true;
            Log::Error("The web client cannot start; no request will be sent");
        }
    }
    return transfers->multi != nullptr;
}

HttpClient::~HttpClient() {
    for (auto& transfer : transfers->list) {
        curl_multi_remove_handle(transfers->multi, transfer->easy);
        if (auto reply = transfer->reply.lock()) {
            reply->Fail("the request was cancelled: the web client closed");
        }
    }
    transfers->list.clear();
    if (transfers->multi != nullptr) {
        curl_multi_cleanup(transfers->multi);
    }
}

std::string HttpClient::RefusalOf(std::string_view url, bool networkAllowed) {
    std::string refusal;
    ParseAllowed(url, networkAllowed, refusal);
    return refusal;
}

std::size_t HttpClient::Pending() const {
    return transfers->list.size();
}

std::shared_ptr<const HttpReply> HttpClient::Get(const std::string& url, const Header& header) {
    auto reply = std::make_shared<HttpReply>();
    std::string refusal;
    UrlPointer parsed = ParseAllowed(url, networkAllowed, refusal);
    if (!parsed) {
        reply->Fail(std::move(refusal));
        return reply;
    }
    const bool hasHeader = !header.name.empty() || !header.value.empty();
    if (hasHeader && (!IsHeaderName(header.name) || !IsHeaderValue(header.value))) {
        reply->Fail("the request header is not a valid header");
        return reply;
    }
    if (!Start()) {
        reply->Fail("the web client could not start");
        return reply;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    if (transfer->easy == nullptr) {
        reply->Fail("the web client could not start");
        return reply;
    }
    transfer->reply = reply;
    transfer->url = std::move(parsed);
    transfer->secret = header.value;
    transfer->cap = maxReplyBytes;
    if (hasHeader) {
        const std::string line = header.name + ": " + header.value;
        transfer->headers = curl_slist_append(nullptr, line.c_str());
    }

    CURL* easy = transfer->easy;
    const bool loopback = PartOf(transfer->url.get(), CURLUPART_HOST) == kLoopback;
    curl_easy_setopt(easy, CURLOPT_CURLU, transfer->url.get());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, loopback ? "http,https" : "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // The loopback address is this machine's own: never sent through a proxy.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxReplyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (transfer->headers != nullptr) {
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    }
    if (curl_multi_add_handle(transfers->multi, easy) != CURLM_OK) {
        reply->Fail("the web client could not start the request");
        return reply;
    }
    transfers->list.push_back(std::move(transfer));
    return reply;
}

void HttpClient::Poll() {
    if (transfers->list.empty()) {
        return;
    }
    // Requests whose replies nobody holds any more are dropped before they cost more.
    std::vector<Transfer*> abandoned;
    for (const auto& transfer : transfers->list) {
        if (transfer->reply.expired()) {
            abandoned.push_back(transfer.get());
        }
    }
    for (Transfer* transfer : abandoned) {
        transfers->Remove(*transfer);
    }
    int running = 0;
    curl_multi_perform(transfers->multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(transfers->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (transfer != nullptr) {
            const int result = static_cast<int>(message->data.result);
            Complete(*transfer, result);
            transfers->Remove(*transfer);
        }
    }
}

void HttpClient::Complete(Transfer& transfer, int result) {
    const auto reply = transfer.reply.lock();
    if (!reply) {
        return;
    }
    const auto code = static_cast<CURLcode>(result);
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        if (status >= 300 && status < 400) {
            reply->Fail("the server answered with a redirect (HTTP " + std::to_string(status) +
                        "), which is not followed");
        } else {
            reply->Finish(static_cast<int>(status), std::move(transfer.body));
        }
        return;
    }
    if (code == CURLE_FILESIZE_EXCEEDED || (code == CURLE_WRITE_ERROR && transfer.overCap)) {
        reply->Fail("the reply is larger than " + std::to_string(maxReplyBytes) + " bytes");
        return;
    }
    if (code == CURLE_OPERATION_TIMEDOUT) {
        reply->Fail("no reply within " + std::to_string(timeout.count()) + " ms: timed out");
        return;
    }
    // curl's own words say most (which certificate, which host refused), but they must never
    // carry the address's path or the header's value.
    std::string reason = transfer.errorText;
    const std::string path = PartOf(transfer.url.get(), CURLUPART_PATH);
    const bool leaks =
        (!transfer.secret.empty() && reason.find(transfer.secret) != std::string::npos) ||
        (path.size() > 1 && reason.find(path) != std::string::npos);
    if (reason.empty() || leaks) {
        reason = curl_easy_strerror(code);
    }
    reply->Fail(std::move(reason));
}

}  // namespace aisle
