#pragma once
#include <httplib.h>

#include <string>
#include <thread>

// An HTTP server on 127.0.0.1 at a port the system picks, serving on its own threads while it lives.
// Register handlers on Server() before the first request.
class LoopbackServer {
  public:
    LoopbackServer() {
        // One request per connection: a kept-alive connection would hold stop() up for the keep-alive time.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    LoopbackServer(const LoopbackServer&) = delete;
    ~LoopbackServer() {
        // stop() only takes once the listening loop runs.
        while (!server_.is_running())
            std::this_thread::yield();
        server_.stop();
        thread_.join();
    }
    httplib::Server& Server() { return server_; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};
