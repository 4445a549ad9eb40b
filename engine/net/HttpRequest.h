#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpMethod.h"

namespace engine {

// One HTTP exchange to make. Only http and https addresses are fetched, and redirects may lead only to
// those.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string body;         // sent with a POST
    std::string contentType;  // of the POST body; empty: none is named
    // Extra request headers (name, value); names and values may not hold line breaks.
    std::vector<std::pair<std::string, std::string>> headers;
    double connectTimeoutSeconds = 10;  // wall-clock seconds to reach the server
    double timeoutSeconds = 30;         // wall-clock seconds for the whole exchange, redirects included
    // A longer answer is cut off and reported as an error, so a runaway server cannot eat the memory.
    std::size_t maxResponseBytes = 16 * 1024 * 1024;

    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, std::string body, std::string contentType);
};

}  // namespace engine
