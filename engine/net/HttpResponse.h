#pragma once
#include <string>

namespace engine {

// What came back from one HttpRequest.
struct HttpResponse {
    long statusCode = 0;  // the last answer's HTTP status; 0 when no answer came
    std::string body;     // the answer's body as text
    std::string error;    // why the exchange failed (refused address, time-out, no connection); empty
                          // when the server answered, whatever its status

    // The server answered with a 2xx status.
    bool Succeeded() const { return error.empty() && statusCode >= 200 && statusCode < 300; }
    // The error, else "HTTP <status>" for an answer that is not 2xx; empty on success.
    std::string Describe() const;
};

}  // namespace engine
