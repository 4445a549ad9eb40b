#pragma once
#include <functional>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

// HTTP for the game and its services. Requests are carried out by one worker thread per engine (started
// on the first request) and complete on the main thread at the end of a frame, through Engine::Post:
// `onCompleted` runs first, then the returned operation completes (it fails unless the answer is 2xx).
// An address that is not http(s), or a header with a line break, completes with an error without going
// out. When the engine shuts down, transfers under way are cancelled, the worker is joined and their
// completions never run. Nothing here logs an address: addresses may carry keys.
class HttpClient {
  public:
    using Completion = std::function<void(const HttpResponse&)>;

    static AsyncOperation Send(HttpRequest request, Completion onCompleted = {});
    static AsyncOperation Get(std::string url, Completion onCompleted = {});
    static AsyncOperation Post(std::string url, std::string body, std::string contentType,
                               Completion onCompleted = {});

    // Requests sent and not yet completed on the main thread.
    static int PendingCount();
    // An http:// or https:// address (the scheme in any case) without blanks or control characters.
    static bool IsWebAddress(const std::string& url);
};

}  // namespace engine
