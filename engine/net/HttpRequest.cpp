/*
 * Builds GET and POST requests by moving the given strings in; headers, time-outs and the size
 * limit keep their defaults.
 */
#include "engine/net/HttpRequest.h"

namespace engine {

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.body = std::move(body);
    request.contentType = std::move(contentType);
    return request;
}

}  // namespace engine
