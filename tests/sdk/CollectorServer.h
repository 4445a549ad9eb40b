#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "tests/engine/net/LoopbackServer.h"

// A loopback analytics collector at /collect: it refuses the first `refusals` batches with 500, then takes
// every batch and keeps its body.
class CollectorServer {
  public:
    explicit CollectorServer(int refusals = 0) : refusals_(refusals) {
        server_.Server().Post("/collect",
                              [this](const httplib::Request& request, httplib::Response& response) {
                                  const int attempt = ++attempts_;
                                  if (attempt <= refusals_) {
                                      response.status = 500;
                                      return;
                                  }
                                  std::lock_guard lock(mutex_);
                                  bodies_.push_back(request.body);
                                  response.status = 204;
                              });
    }
    std::string Url() const { return server_.Url("/collect"); }
    int Attempts() const { return attempts_; }
    std::vector<std::string> Bodies() const {
        std::lock_guard lock(mutex_);
        return bodies_;
    }

  private:
    LoopbackServer server_;
    const int refusals_;
    std::atomic<int> attempts_{0};
    mutable std::mutex mutex_;
    std::vector<std::string> bodies_;
};
