#pragma once
#include <string>
#include <string_view>

namespace engine {

// Web addresses as the log may show them: addresses may carry a password or a key, in a well-formed address
// or in a mistyped one a setting is refused for.
class UrlRedaction {
  public:
    // `url` with its user information (everything between "//", or the start, and the last '@') shown as
    // "***", and the value of every name=value part whose name looks secret (key, token, secret, password,
    // pwd, auth, signature, session, credential) shown as "***", in the query and the fragment alike.
    static std::string Redact(std::string_view url);
};

}  // namespace engine
