/*
 * Serves preset replies over HTTP on a loopback port from a thread of its own, one connection at a
 * time. run accepts a client, readTarget takes the path from the request, replyTo records it and
 * picks the reply, and sendAll writes it out. The replies and the recorded requests are shared
 * with the test's thread, so mutex_ guards both.
 */
#include "support/LoopbackServer.h"

#include "engine/base/Format.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <system_error>

namespace {

/// Reads the head of a request, and gives the path and query of its first line.
std::string readTarget(int client) {
    const timeval patience{.tv_sec = 5};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string head;
    // Reads single bytes so as to stop right after the blank line. It also ends when the client
    // closes or sends nothing for five seconds.
    for (char byte = 0; !head.ends_with("\r\n\r\n") && recv(client, &byte, 1, 0) == 1;) head += byte;
    std::string method, target;
    std::istringstream(head) >> method >> target;
    return target;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    // Port 0 lets the system choose a free port, which getsockname then writes back into address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    if (bind(listener_, generic, length) || listen(listener_, SOMAXCONN) || getsockname(listener_, generic, &length)) {
        throw std::system_error(errno, std::generic_category(), "Cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&LoopbackServer::run, this);
}

LoopbackServer::~LoopbackServer() {
    closing_ = true;
    // shutdown makes the waiting accept4 return, which ends run. The socket is closed only after
    // join, since the thread uses it until then.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

void LoopbackServer::serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
}

std::string LoopbackServer::url(std::string_view path) const {
    return engine::format("http://127.0.0.1:{}{}", port_, path);
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackServer::run() {
    std::vector<int> stalled;
    for (int client; (client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        const Reply reply = replyTo(readTarget(client));
        if (reply.stalls) {
            // A stalled client gets no answer, but its connection stays open until the server
            // ends.
            stalled.push_back(client);
            continue;
        }
        // No Content-Length is added here, so closing the connection marks the end of the body.
        // Each header in reply.headers has to bring its own line break.
        const std::string text = engine::format("HTTP/1.1 {} Reply\r\nConnection: close\r\n{}\r\n{}", reply.status,
                                                reply.headers, reply.body);
        sendAll(client, text);
        close(client);
    }
    for (const int client : stalled) close(client);
}

void LoopbackServer::sendAll(int client, std::string_view text) const {
    // In short goes: a game whose test is over reads no more, and would hold a long reply up for ever.
    const timeval patience{.tv_usec = 100'000};
    setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    while (!text.empty() && !closing_) {
        const ssize_t sent = send(client, text.data(), text.size(), MSG_NOSIGNAL);
        // EAGAIN means that 100 milliseconds passed without room to send; the loop then looks at
        // closing_ again.
        if (sent < 0 && errno != EAGAIN && errno != EINTR) return;
        if (sent > 0) text.remove_prefix(static_cast<std::size_t>(sent));
    }
}

LoopbackServer::Reply LoopbackServer::replyTo(const std::string& target) {
    const std::lock_guard lock(mutex_);
    requests_.push_back(target);
    auto found = replies_.find(target);
    // A target such as /a?x=1 is looked up whole first and then as /a, so a reply set for a path
    // also serves its queries.
    if (found == replies_.end()) found = replies_.find(target.substr(0, target.find('?')));
    return found != replies_.end() ? found->second : Reply{.status = 404};
}
