/*
 * Words a failed response: its error first, else its status ("HTTP 404").
 */
#include "engine/net/HttpResponse.h"

namespace engine {

std::string HttpResponse::Describe() const {
    if (!error.empty()) return error;
    if (Succeeded()) return {};
    return "HTTP " + std::to_string(statusCode);
}

}  // namespace engine
