#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

// A loopback socket that takes connections (the system's backlog does) but never answers; with
// `listening` false, a port nobody listens on, so connections are refused at once.
class SilentServer {
  public:
    explicit SilentServer(bool listening = true) {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        if (listening) {
            ::listen(socket_, 16);
        } else {
            ::close(socket_);
            socket_ = -1;
        }
    }
    SilentServer(const SilentServer&) = delete;
    ~SilentServer() {
        if (socket_ >= 0) ::close(socket_);
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    int socket_ = -1;
    int port_ = 0;
};
