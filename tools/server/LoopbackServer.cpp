#include "server/LoopbackServer.h"

#include <stdexcept>

namespace tobuna {

namespace {

constexpr auto LOOPBACK = "127.0.0.1";

} // namespace

LoopbackServer::LoopbackServer(const Routes& addRoutes) {
    addRoutes(server_);
    // An idle connection holds one of the few threads, and would hold up the server's end.
    server_.set_keep_alive_max_count(1);
    server_.set_keep_alive_timeout(1);

    const int port = server_.bind_to_any_port(LOOPBACK);
    if (port < 0) {
        throw std::runtime_error("No port of the loopback interface is free");
    }
    host_ = LOOPBACK + (':' + std::to_string(port));
    listener_ = std::jthread([this] { server_.listen_after_bind(); });
    // A stop that came before the listening had begun would be lost.
    while (!server_.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    server_.stop();
}

} // namespace tobuna
