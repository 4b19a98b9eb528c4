/*
 * Gives transport tests a real socket to talk to, with the answers chosen by a callback. The
 * constructor binds a port and starts one thread, which accepts a connection, reads a request,
 * records it, calls the handler and writes the answer before it accepts the next. A pipe is
 * watched beside each socket, so the destructor can wake the thread from any wait for input and
 * join it. The handler runs on that thread, so whatever it shares with the test needs its own
 * protection.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 for tests of the real transport: it serves one connection at a time,
// reads one request from each and answers with what the handler returns.

#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

class LoopbackServer {
public:
    /// What to send back for a raw request. kHangUp closes without a word; kStall keeps the connection
    /// open and silent until the client gives up or the server stops.
    using Handler = std::function<std::string(const std::string& request)>;
    static inline const std::string kHangUp = "<hang up>";
    static inline const std::string kStall = "<stall>";

    // Each extra header must bring its own "\r\n", because the blank line that ends the headers is
    // added straight after them. The length is counted from the body, and "Connection: close"
    // matches the one request served per connection.
    static std::string reply(int status, const std::string& body, const std::string& extraHeaders = {}) {
        return "HTTP/1.1 " + std::to_string(status) + " Whatever\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
    }

    explicit LoopbackServer(Handler handler) : handler_(std::move(handler)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free one, so servers in parallel test runs do not
        // collide. The chosen number is read back with getsockname below.
        address.sin_port = 0;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 16) != 0)
            throw std::runtime_error("the loopback server found no port");
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        if (::pipe(stopPipe_) != 0) stopPipe_[0] = stopPipe_[1] = -1;
        // Started last, when the listener, the port and the pipe are all set, since the thread
        // uses them at once.
        thread_ = std::thread([this] { serve(); });
    }

    ~LoopbackServer() {
        stopping_ = true;
        // Nobody reads this byte, so the pipe stays readable and each later wait returns false as
        // well. That ends a stalled connection first and then the accept loop.
        if (::write(stopPipe_[1], "x", 1) < 0) {
        }
        thread_.join();
        ::close(listener_);
        ::close(stopPipe_[0]);
        ::close(stopPipe_[1]);
    }

    [[nodiscard]] std::string url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    [[nodiscard]] int port() const { return port_; }
    std::vector<std::string> requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    /// Waits for fd to be readable; false when the server is stopping.
    bool waitReadable(int fd) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        // A poll cut short by a signal returns below zero and is simply repeated; there is no
        // timeout.
        while (::poll(fds, 2, -1) < 0) {
        }
        // Stopping wins over waiting data. Hang-up and error count as readable, so that the
        // following read notices the closed connection.
        return !(fds[1].revents & POLLIN) && (fds[0].revents & (POLLIN | POLLHUP | POLLERR));
    }

    void serve() {
        while (waitReadable(listener_)) {
            const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) continue;
            handle(connection);
            ::close(connection);
        }
    }

    void handle(int connection) {
        std::string request;
        // The largest value means "length not known yet", so the loop keeps reading until the
        // blank line has been seen.
        std::size_t expected = std::string::npos;
        char buffer[65536];
        while (request.size() < expected && waitReadable(connection)) {
            const ssize_t n = ::read(connection, buffer, sizeof buffer);
            // A client that closes early ends the loop, and what it sent so far is still recorded
            // and passed to the handler.
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
            const auto headersEnd = request.find("\r\n\r\n");
            // The total is the headers, the 4 bytes of the blank line and the body: with 60 bytes
            // of headers and a content length of 5, reading stops at 69.
            if (expected == std::string::npos && headersEnd != std::string::npos)
                expected = headersEnd + 4 + contentLength(request.substr(0, headersEnd));
        }
        {
            // Recorded before the handler runs, so a test finds the request even when the answer
            // is a hang-up or a stall.
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        const std::string answer = handler_(request);
        if (answer == kHangUp) return;
        if (answer == kStall) {
            // Returns when the client closes or sends more, or when the server stops. No other
            // connection is served meanwhile.
            waitReadable(connection);
            return;
        }
        for (std::size_t sent = 0; sent < answer.size();) {
            // One send may take only part of the answer, so the loop goes on from what was sent.
            // The flag turns a write to a departed client into an error return instead of a signal
            // that would end the test program.
            const ssize_t n = ::send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }

    static std::size_t contentLength(const std::string& headers) {
        std::string lower = headers;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Header names ignore case, hence the lowered copy. The leading line break ties the match
        // to the start of a header line; the pattern is 17 characters long, and the number parser
        // skips the blank after it and stops at the line's end.
        const auto at = lower.find("\r\ncontent-length:");
        return at == std::string::npos ? 0 : std::stoul(lower.substr(at + 17));
    }

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    int stopPipe_[2] = {-1, -1};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> requests_;
};
