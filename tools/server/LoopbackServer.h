#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <thread>

namespace tobuna {

/// An HTTP server on a free port of the loopback interface, which answers on threads of its own for as long
/// as the object lives.
class LoopbackServer {
public:
    using Routes = std::function<void(httplib::Server&)>;

    /// Answers on return. Throws std::runtime_error when no port is to be had.
    explicit LoopbackServer(const Routes& addRoutes);
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    /// Waits for the answers that are under way.
    ~LoopbackServer();

    /// "127.0.0.1:" and the port, as the game's --server takes it.
    const std::string& host() const { return host_; }

private:
    httplib::Server server_;
    std::string host_;
    std::jthread listener_;
};

} // namespace tobuna
