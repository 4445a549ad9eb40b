#include "engine/core/UrlRedaction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(UrlRedactionTest, PasswordsAndSecretValuesAreMaskedWhereverTheyStand) {
    struct Case {
        std::string url;
        std::string shown;
    };
    const std::vector<Case> cases{
        {"https://example.org/v4?range=A1&x=1#top", "https://example.org/v4?range=A1&x=1#top"},
        {"https://example.org/v4?range=A1&key=SECRET&x=1", "https://example.org/v4?range=A1&key=***&x=1"},
        {"https://example.org/?access_token=SECRET#top", "https://example.org/?access_token=***#top"},
        {"https://example.org/cb#id_token=SECRET&state=1", "https://example.org/cb#id_token=***&state=1"},
        {"https://example.org/a?Password=SECRET;Sig=SECRET", "https://example.org/a?Password=***;Sig=***"},
        {"https://user:SECRET@example.org:8080/x", "https://***@example.org:8080/x"},
        {"http://SECRET@example.org", "http://***@example.org"},
        // Mistyped addresses, as a refused setting shows them.
        {"http//user:SECRET@example.org", "http//***@example.org"},
        {"user:SECRET@example.org/x", "***@example.org/x"},
        {"https://user:SE/CR?ET@example.org", "https://***@example.org"},
        {"https://us@er:SECRET@example.org", "https://***@example.org"},
        {"https://example.org/x&apikey=SECRET", "https://example.org/x&apikey=***"},
        {"https://user:SECRET@example.org/?email=a@b.example&token=SECRET",
         "https://***@b.example&token=***"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::UrlRedaction::Redact(c.url), c.shown) << c.url;
}

}  // namespace
