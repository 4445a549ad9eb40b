/*
 * Runs HTTP exchanges side by side on one thread through libcurl's multi interface. Submit queues
 * a job and wakes the thread; Run takes the queue, configures a Transfer for each job, drives them
 * together and delivers what Finish makes of each ended one. The mutex guards the queue and the
 * stop flag, while the transfers are local to Run and need no lock. The destructor must set the
 * flag, wake and join the thread, and then clean up the multi handle, in that order.
 */
#include "engine/net/internal/HttpWorker.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// One request on its way: libcurl keeps pointers into it (body, error buffer, header list) until the
// easy handle is cleaned up.
struct Transfer {
    std::uint64_t id = 0;
    HttpRequest request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::string body;
    bool tooLarge = false;

    // The easy handle goes before the header list it points to, and must already be out of the
    // multi handle.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Tested before appending, so `body` stays within the limit; an answer of exactly
    // maxResponseBytes still passes.
    if (transfer->body.size() + bytes > transfer->request.maxResponseBytes) {
        transfer->tooLarge = true;
        return 0;  // makes libcurl stop with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// At least 1, because libcurl reads 0 as "use the default", which for the whole exchange means no
// limit: 2.5 s gives 2500, 0.0004 s gives 1 rather than 0.
long Milliseconds(double seconds) {
    return std::max(1L, static_cast<long>(seconds * 1000.0));
}

// libcurl stores the addresses of `t`, its error buffer and its request body, so a Transfer must
// not move afterwards; Run keeps it on the heap. String options such as the URL and user agent are
// copied, so `agent` may be a local.
bool Configure(Transfer& t) {
    t.easy = curl_easy_init();
    if (!t.easy) return false;
    CURL* e = t.easy;
    const HttpRequest& r = t.request;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    // Only the web: no file://, no other protocol, not even behind a redirect.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(r.connectTimeoutSeconds));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(r.timeoutSeconds));
    // Signals would reach the game's threads; the worker has its own time-outs.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // The machine's own addresses never go through a proxy.
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    const std::string agent = Application::ProductName() + "/" + Application::Version();
    curl_easy_setopt(e, CURLOPT_USERAGENT, agent.c_str());
    if (r.method == HttpMethod::Post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The body is not copied here. Its size is given explicitly, so it may contain zero bytes.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        // Without this libcurl waits up to a second for "100 Continue" before sending larger bodies.
        t.headers = curl_slist_append(t.headers, "Expect:");
        if (!r.contentType.empty())
            t.headers = curl_slist_append(t.headers, ("Content-Type: " + r.contentType).c_str());
    }
    for (const auto& [name, value] : r.headers)
        t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
    if (t.headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    return true;
}

HttpResponse Finish(Transfer& t, CURLcode code) {
    HttpResponse response;
    // The status is kept even when the exchange fails: an answer cut off at the limit may carry
    // 200, yet Succeeded() is false because `error` is set.
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
    // Comes first, since stopping in WriteBody also ends in a libcurl error, whose text would not
    // name the limit.
    if (t.tooLarge) {
        response.error = fmt::format("the answer is larger than {} bytes", t.request.maxResponseBytes);
    } else if (code != CURLE_OK) {
        // libcurl does not fill the buffer for every error; the general text for the code stands
        // in.
        response.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
    } else {
        response.body = std::move(t.body);
    }
    return response;
}

}  // namespace

HttpWorker::HttpWorker(Deliver deliver) : deliver_(std::move(deliver)) {
    // Run once per process; later workers share the result, including a failure.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (initialised) multi_ = curl_multi_init();
    if (!multi_) {
        // A machine without a working libcurl still plays, offline.
        Log::Error("HTTP: libcurl could not start; every request fails until the game is restarted");
        return;
    }
    // Started last, because Run reads `multi_` at once.
    thread_ = std::thread([this] { Run(); });
}

HttpWorker::~HttpWorker() {
    if (!multi_) return;
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    // Cuts short the wait in Run, which could otherwise hold up the join for as long as a second.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    thread_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpWorker::Submit(std::uint64_t id, HttpRequest request) {
    if (!multi_) {
        HttpResponse failed;
        failed.error = "libcurl could not start";
        deliver_(id, std::move(failed));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back(Job{id, std::move(request)});
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpWorker::Run() {
    CURLM* multi = static_cast<CURLM*>(multi_);
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers;
    for (;;) {
        std::vector<Job> jobs;
        {
            std::lock_guard lock(mutex_);
            // Checked before the queue is taken, so jobs still queued at shutdown are dropped
            // undelivered.
            if (stop_) break;
            // Swapping keeps the lock short: Submit need not wait while transfers are configured.
            jobs.swap(incoming_);
        }
        for (Job& job : jobs) {
            auto transfer = std::make_unique<Transfer>();
            transfer->id = job.id;
            transfer->request = std::move(job.request);
            if (!Configure(*transfer) || curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
                HttpResponse failed;
                failed.error = "the HTTP client could not start the request";
                deliver_(job.id, std::move(failed));
                continue;
            }
            // Read before the move, as the order in which call arguments are evaluated is not
            // fixed.
            CURL* easy = transfer->easy;
            transfers.emplace(easy, std::move(transfer));
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto found = transfers.find(message->easy_handle);
            if (found == transfers.end()) continue;
            // Copied out now, because removing the handle invalidates `message`.
            const CURLcode code = message->data.result;
            curl_multi_remove_handle(multi, found->first);
            HttpResponse response = Finish(*found->second, code);
            // Also copied, since erasing the entry destroys the Transfer and its easy handle.
            const std::uint64_t id = found->second->id;
            transfers.erase(found);
            deliver_(id, std::move(response));
        }
        // Sleeps until there is socket activity, a wakeup or a second has passed. A wakeup sent
        // before the call is remembered, so a job submitted just now does not wait.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Shutting down: what is still under way is dropped unanswered.
    for (auto& [easy, transfer] : transfers)
        curl_multi_remove_handle(multi, easy);
}

}  // namespace engine
