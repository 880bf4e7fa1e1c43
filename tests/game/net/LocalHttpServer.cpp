/*
 * Serves HTTP on the loopback interface from one background thread, which takes connections one
 * after another. In the normal mode a request is read in full, recorded and answered with the
 * fixed reply before the next connection is accepted. In the silent mode connections are only kept
 * open until the destructor closes them. The test's thread sees the results through a locked copy
 * of the requests and an atomic connection count.
 */
#include "tests/game/net/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace stackshot::test {
namespace {

bool SameNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values other than EOF, and a plain char above
               // 127 may be negative, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A socket bound to 127.0.0.1 on a port the system picks.
int BindLoopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system for a free port; getsockname below then tells which one it gave.
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) throw std::runtime_error("bind");
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

}  // namespace

std::string LocalHttpServer::Request::Header(const std::string& name) const {
    for (const auto& [n, v] : headers)
        if (SameNoCase(n, name)) return v;
    return {};
}

LocalHttpServer::LocalHttpServer(int status, std::string replyBody) : status_(status), replyBody_(std::move(replyBody)) {
    listener_ = BindLoopback(port_);
    if (::listen(listener_, 16) != 0) throw std::runtime_error("listen");
    // Started only once the socket is listening, so a client may connect as soon as the
    // constructor returns.
    thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::LocalHttpServer(Silent) : silent_(true) {
    listener_ = BindLoopback(port_);
    // The longer queue leaves room for many connections arriving at once.
    if (::listen(listener_, 256) != 0) throw std::runtime_error("listen");
    thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    // The order matters: the flag ends the loop, the join waits for the thread, and only then are
    // the sockets it uses closed. After the join held_ needs no lock.
    stopping_ = true;
    thread_.join();
    for (int client : held_) ::close(client);
    ::close(listener_);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<LocalHttpServer::Request> LocalHttpServer::Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
}

int LocalHttpServer::ClosedPort() {
    int port = 0;
    ::close(BindLoopback(port));
    return port;
}

void LocalHttpServer::Serve() {
    while (!stopping_) {
        pollfd p{listener_, POLLIN, 0};
        // The timeout of 20 ms lets the loop look at stopping_ again even when nobody connects.
        if (::poll(&p, 1, 20) <= 0) continue;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        ++connections_;
        if (silent_) {
            held_.push_back(client);
            continue;
        }
        Answer(client);
        ::close(client);
    }
}

// Reads until the length named in the headers has arrived, since a request may come in several
// pieces. A client that closes early or stays quiet for two seconds is neither recorded nor
// answered.
void LocalHttpServer::Answer(int client) {
    std::string data;
    char buffer[4096];
    size_t headerEnd = std::string::npos;
    size_t needed = std::string::npos;
    Request request;
    while (needed == std::string::npos || data.size() < needed) {
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0) return;  // the client went quiet: drop it
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        data.append(buffer, static_cast<size_t>(n));
        // Parsing happens once, on the pass that completes the headers. Later passes only add to
        // the body.
        if (headerEnd != std::string::npos || (headerEnd = data.find("\r\n\r\n")) == std::string::npos) continue;
        // The request line and headers are in: parse them and learn the body's length.
        size_t at = data.find("\r\n");
        const std::string line = data.substr(0, at);
        request.method = line.substr(0, line.find(' '));
        // The text between the first and the last space: "POST /collect HTTP/1.1" gives
        // "/collect".
        request.target = line.substr(line.find(' ') + 1, line.rfind(' ') - line.find(' ') - 1);
        size_t length = 0;
        // `at` stands on the line break before a header. The last header ends at headerEnd, where
        // the blank line begins, and that stops the loop.
        while (at < headerEnd) {
            const size_t next = data.find("\r\n", at + 2);
            const std::string h = data.substr(at + 2, next - at - 2);
            const size_t colon = h.find(':');
            std::string value = h.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            request.headers.emplace_back(h.substr(0, colon), value);
            if (SameNoCase(h.substr(0, colon), "Content-Length")) length = std::stoul(value);
            at = next;
        }
        // The 4 is the blank line's "\r\n\r\n". Headers ending at 100 with a length of 2 need 106
        // bytes; without a Content-Length the body counts as empty.
        needed = headerEnd + 4 + length;
    }
    request.body = data.substr(headerEnd + 4);
    {
        // Recorded before the reply goes out, so a client that has its answer can already find the
        // request in Requests().
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    const std::string reply =
        "HTTP/1.1 " + std::to_string(status_) + " " + Reason(status_) +
        "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " + std::to_string(replyBody_.size()) +
        "\r\nConnection: close\r\n\r\n" + replyBody_;
    ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
}

}  // namespace stackshot::test
