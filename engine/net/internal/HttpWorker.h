#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

// The thread that carries out HTTP requests, all at once on one libcurl multi handle. `deliver` is
// called on the worker thread with each finished request's id and response (at once, on the caller's
// thread, when libcurl could not start). Destroying the worker cancels what is under way (without
// delivering it) and joins the thread.
class HttpWorker {
  public:
    using Deliver = std::function<void(std::uint64_t id, HttpResponse response)>;

    explicit HttpWorker(Deliver deliver);
    HttpWorker(const HttpWorker&) = delete;
    ~HttpWorker();

    void Submit(std::uint64_t id, HttpRequest request);

  private:
    struct Job {
        std::uint64_t id;
        HttpRequest request;
    };
    void Run();

    Deliver deliver_;
    void* multi_ = nullptr;  // CURLM*
    std::mutex mutex_;
    std::vector<Job> incoming_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace engine
