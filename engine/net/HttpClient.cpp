/*
 * Gives each request a number and brings its answer back to the main thread. Send stores the
 * callback and the operation in a table under a new id, then either posts a refusal or submits the
 * request to the worker. Both ways meet in PostCompletion, which queues Complete through
 * Engine::Post; Complete takes the entry out and settles it. The table has no lock, so the
 * worker's callback must not touch it and just passes an id and a response on.
 */
#include "engine/net/HttpClient.h"

#include <cctype>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/net/internal/HttpWorker.h"

namespace engine {

namespace {

struct Pending {
    HttpClient::Completion onCompleted;
    AsyncOperation operation;
};

// Main-thread side: the completions waiting for their answers. The worker only ever sees ids.
struct ClientState {
    std::unordered_map<std::uint64_t, Pending> pending;
    // Raised before use, so the first request gets id 1 and a late answer cannot match a newer
    // entry.
    std::uint64_t lastId = 0;
    // Last, so it is destroyed first: the worker is joined before the table of completions goes.
    std::unique_ptr<HttpWorker> worker;
};

ClientState& State() {
    static Static<ClientState> state;
    return *state;
}

void Complete(std::uint64_t id, const HttpResponse& response) {
    ClientState& state = State();
    const auto found = state.pending.find(id);
    if (found == state.pending.end()) return;
    // The entry leaves the table before the callback runs: a callback may call Send, whose
    // insertion can invalidate `found`, and PendingCount no longer counts this request.
    Pending pending = std::move(found->second);
    state.pending.erase(found);
    if (pending.onCompleted) pending.onCompleted(response);
    if (response.Succeeded())
        pending.operation.Complete();
    else
        pending.operation.Fail(response.Describe());
}

void PostCompletion(Engine& engine, std::uint64_t id, HttpResponse response) {
    engine.Post([id, response = std::move(response)] { Complete(id, response); });
}

// A line break inside a header would end it early and start another header line in the request.
bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

// Why the request cannot go out; empty when it can.
std::string Refusal(const HttpRequest& request) {
    if (!HttpClient::IsWebAddress(request.url)) {
        const size_t colon = request.url.find(':');
        const std::string scheme = colon == std::string::npos ? std::string() : request.url.substr(0, colon);
        // The scheme is quoted only at 1 to 16 characters: "file:" is named, while a first colon
        // at position 20 gives the general text and keeps that long piece of the address out of
        // the message.
        return scheme.empty() || scheme.size() > 16
                   ? "refused: only http and https addresses are fetched"
                   : "refused '" + scheme + "' address: only http and https addresses are fetched";
    }
    if (HasLineBreak(request.contentType)) return "refused: the content type holds a line break";
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || name.find(':') != std::string::npos || HasLineBreak(name))
            return "refused: a header name is empty or holds ':' or a line break";
        if (HasLineBreak(value)) return "refused: the value of header '" + name + "' holds a line break";
    }
    return {};
}

}  // namespace

bool HttpClient::IsWebAddress(const std::string& url) {
    const auto startsWith = [&url](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    // Bytes above 0x7f pass; the unsigned type keeps them from comparing as negative.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

AsyncOperation HttpClient::Send(HttpRequest request, Completion onCompleted) {
    ENGINE_ASSERT(Engine::Exists(),
                  "an HTTP request is sent with no engine running, and completions arrive through it");
    Engine& engine = Engine::Current();
    ClientState& state = State();
    const std::uint64_t id = ++state.lastId;
    AsyncOperation operation;
    // Entered before anything is posted or submitted, since Complete drops an id it cannot find.
    state.pending.emplace(id, Pending{std::move(onCompleted), operation});

    // A refusal is posted as well, so it takes the same path as a real answer, and it does not
    // start the worker.
    if (std::string refusal = Refusal(request); !refusal.empty()) {
        HttpResponse refused;
        refused.error = std::move(refusal);
        PostCompletion(engine, id, std::move(refused));
        return operation;
    }
    if (!state.worker)
        state.worker = std::make_unique<HttpWorker>([&engine](std::uint64_t done, HttpResponse response) {
            PostCompletion(engine, done, std::move(response));
        });
    state.worker->Submit(id, std::move(request));
    return operation;
}

AsyncOperation HttpClient::Get(std::string url, Completion onCompleted) {
    return Send(HttpRequest::Get(std::move(url)), std::move(onCompleted));
}

AsyncOperation HttpClient::Post(std::string url, std::string body, std::string contentType,
                                Completion onCompleted) {
    return Send(HttpRequest::Post(std::move(url), std::move(body), std::move(contentType)),
                std::move(onCompleted));
}

int HttpClient::PendingCount() {
    return static_cast<int>(State().pending.size());
}

}  // namespace engine
