/*
 * Tests the HTTP client against real sockets on the loopback interface, covering answers,
 * refusals, time-outs and shutdown. Requests are sent from the test's thread, and ticking the
 * engine delivers their completions there. The fixture's Run helper wraps that cycle and gathers
 * what the completion and the operation each report, so tests can compare the two views. The
 * shutdown test manages its engines itself because it has to destroy one while a request is
 * pending.
 */
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/SilentServer.h"
#include "tests/engine/net/TickUntil.h"

using namespace engine;

namespace {

// A request's completion as the main thread saw it.
struct Outcome {
    // Empty until the completion runs, so tests assert it before reading the response.
    std::optional<HttpResponse> response;
    std::thread::id thread;
    bool operationFailed = false;
    std::string operationError;
};

// Handlers are registered in the constructor because they have to be in place before the first
// request reaches the server's threads.
class HttpClientTest : public ::testing::Test {
  protected:
    HttpClientTest() {
        server.Server().Get("/hello", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("hello " + request.get_header_value("X-Player"), "text/plain");
        });
        // Answers 201 rather than 200 and returns the content type with the body, so one reply
        // shows that status, header and payload all came through.
        server.Server().Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.status = 201;
            response.set_content(request.get_header_value("Content-Type") + "|" + request.body, "text/plain");
        });
        server.Server().Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("no such page", "text/plain");
        });
        server.Server().Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("file:///etc/passwd");
        });
        server.Server().Get("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(4096, 'x'), "text/plain");
        });
    }

    // Sends and ticks until the completion ran.
    Outcome Run(HttpRequest request) {
        Outcome outcome;
        const AsyncOperation operation =
            HttpClient::Send(std::move(request), [&outcome](const HttpResponse& r) {
                outcome.response = r;
                outcome.thread = std::this_thread::get_id();
            });
        // Checked before the first tick: a completion that ran inside Send would already have
        // filled the response.
        EXPECT_FALSE(outcome.response) << "completions never run inside Send";
        EXPECT_TRUE(TickUntil(engine, [&] { return operation.IsDone(); }));
        outcome.operationFailed = operation.Failed();
        outcome.operationError = operation.Error();
        return outcome;
    }

    // Members are destroyed in reverse order, so the server stops before the engine shuts down.
    Engine engine;
    LoopbackServer server;
};

TEST_F(HttpClientTest, GetAndPostRoundTripOnTheMainThread) {
    HttpRequest get = HttpRequest::Get(server.Url("/hello"));
    get.headers.emplace_back("X-Player", "ada");
    const Outcome hello = Run(get);
    ASSERT_TRUE(hello.response);
    EXPECT_EQ(hello.thread, std::this_thread::get_id());
    EXPECT_TRUE(hello.response->Succeeded());
    EXPECT_EQ(hello.response->statusCode, 200);
    EXPECT_EQ(hello.response->body, "hello ada");
    EXPECT_FALSE(hello.operationFailed);

    const std::string body(3000, 'b');  // large enough that a client would wait for "100 Continue"
    const Outcome echo = Run(HttpRequest::Post(server.Url("/echo"), body, "application/json"));
    ASSERT_TRUE(echo.response);
    EXPECT_EQ(echo.response->statusCode, 201);
    EXPECT_EQ(echo.response->body, "application/json|" + body);
    EXPECT_EQ(HttpClient::PendingCount(), 0);
}

// The exchange itself worked, so the response's error stays empty and the body is kept. The status
// alone makes Succeeded false, and the operation supplies the text "HTTP 404".
TEST_F(HttpClientTest, AnswerThatIsNot2xxKeepsItsBodyAndFailsTheOperation) {
    const Outcome missing = Run(HttpRequest::Get(server.Url("/missing")));
    ASSERT_TRUE(missing.response);
    EXPECT_EQ(missing.response->statusCode, 404);
    EXPECT_EQ(missing.response->body, "no such page");
    EXPECT_TRUE(missing.response->error.empty());
    EXPECT_FALSE(missing.response->Succeeded());
    EXPECT_TRUE(missing.operationFailed);
    EXPECT_EQ(missing.operationError, "HTTP 404");
}

// Refusals take the same route as answers: the completion runs on a later tick, with an error and
// an empty body.
TEST_F(HttpClientTest, RefusesWhatIsNotPlainWebTraffic) {
    struct Case {
        const char* name;
        HttpRequest request;
        const char* error;
    };
    HttpRequest badHeader = HttpRequest::Get(server.Url("/hello"));
    // The line break inside the value would start a second header if it were sent as is.
    badHeader.headers.emplace_back("X-Player", "ada\r\nX-Admin: yes");
    HttpRequest small = HttpRequest::Get(server.Url("/big"));
    // The handler answers with 4096 bytes, so the limit is passed and no partial body may be
    // handed over.
    small.maxResponseBytes = 1000;
    // The redirect and the oversized answer need the server to reply before they can fail. The
    // redirect case shows that the limit on protocols also holds for addresses the caller never
    // named.
    const Case cases[] = {
        {"file address", HttpRequest::Get("file:///etc/passwd"), "refused 'file' address"},
        {"ftp address", HttpRequest::Get("ftp://127.0.0.1/x"), "refused 'ftp' address"},
        {"blank in address", HttpRequest::Get("http://127.0.0.1/a b"), "only http and https"},
        {"header injection", badHeader, "holds a line break"},
        {"redirect to a file", HttpRequest::Get(server.Url("/to-file")), "Protocol \"file\" not supported"},
        {"answer too large", small, "larger than 1000 bytes"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Run(c.request);
        ASSERT_TRUE(outcome.response) << c.name;
        EXPECT_FALSE(outcome.response->Succeeded()) << c.name;
        EXPECT_NE(outcome.response->error.find(c.error), std::string::npos)
            << c.name << ": " << outcome.response->error;
        EXPECT_TRUE(outcome.response->body.empty()) << c.name;
        EXPECT_TRUE(outcome.operationFailed) << c.name;
    }
}

// The system accepts the connection into the backlog, so the client connects and then waits for an
// answer that never comes. Status 0 means that no HTTP answer arrived.
TEST_F(HttpClientTest, ServerThatNeverAnswersTimesOut) {
    const SilentServer silent;
    HttpRequest request = HttpRequest::Get(silent.Url("/never"));
    request.timeoutSeconds = 0.2;
    const Outcome outcome = Run(request);
    ASSERT_TRUE(outcome.response);
    EXPECT_EQ(outcome.response->statusCode, 0);
    EXPECT_NE(outcome.response->error.find("timed out"), std::string::npos) << outcome.response->error;
}

TEST(HttpClientShutdownTest, EngineShutdownCancelsWhatIsUnderWay) {
    const SilentServer silent;
    // Declared outside the engine's scope so the callback's reference stays valid through shutdown
    // and the flag can be read afterwards.
    bool completed = false;
    {
        Engine engine;
        HttpRequest request = HttpRequest::Get(silent.Url("/never"));
        // Ten minutes, so the time-out cannot be what ends the request; a shutdown that waited for
        // it would visibly stall the test.
        request.timeoutSeconds = 600;
        HttpClient::Send(request, [&completed](const HttpResponse&) { completed = true; });
        engine.RunFrames(3);
        EXPECT_EQ(HttpClient::PendingCount(), 1);
    }  // joins the worker without waiting for the time-out
    EXPECT_FALSE(completed);

    // The client's state is reached through static calls, so a second engine in the same process
    // shows that no pending request is left over and that sending works again.
    Engine next;
    EXPECT_EQ(HttpClient::PendingCount(), 0);
    LoopbackServer server;
    server.Server().Get(
        "/up", [](const httplib::Request&, httplib::Response& r) { r.set_content("up", "text/plain"); });
    std::string body;
    const AsyncOperation operation =
        HttpClient::Get(server.Url("/up"), [&](const HttpResponse& r) { body = r.body; });
    ASSERT_TRUE(TickUntil(next, [&] { return operation.IsDone(); }));
    EXPECT_EQ(body, "up") << "a new engine starts a new worker";
}

}  // namespace
