/*
 * Keeps a WebSocket connection alive on one thread that runs a single io_context. connect leads
 * through name lookup, TCP and handshake to onUp, which starts the read loop and the writes;
 * errors end in fail, which schedules connect again. Other threads hand commands in by posting to
 * the io_context, so the connection and the outbox need no lock. Each handler carries the stream
 * it was started for, which lets fail ignore reports about a connection already given up.
 */
#include "desktop/SocketLink.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "engine/io/Log.h"

namespace desktop {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Stream = websocket::stream<beast::tcp_stream>;

constexpr auto kConnectTimeout = std::chrono::seconds(5);
constexpr auto kRetryDelay = std::chrono::seconds(1);
constexpr const char* kTag = "link";

bool signsIn(const srv::Record& command) {
    return valueOf(command, "funcName") == "setPref" && valueOf(command, "key") == "loginToken";
}

}  // namespace

// Everything but the receiver, the state and the constructor's set-up lives on the link's own thread.
struct SocketLink::Impl {
    Impl(std::string host, std::uint16_t port, std::string target)
        : host(std::move(host)), port(std::to_string(port)), target(std::move(target)) {}

    void connect();
    void onUp(const std::shared_ptr<Stream>& stream);
    void readNext(const std::shared_ptr<Stream>& stream);
    void writeNext();
    void fail(const std::shared_ptr<Stream>& stream, const beast::error_code& error);
    void queue(const srv::Record& command);
    void deliver(srv::Event event);

    std::string host, port, target;
    asio::io_context io{1};
    // Keeps run() from returning when nothing is pending; stop() is what ends it.
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    tcp::resolver resolver{io};
    asio::steady_timer retry{io};
    std::shared_ptr<Stream> stream;  // the current connection, or null while none is up
    beast::flat_buffer buffer;
    std::deque<std::string> outbox;
    // The last login command, already encoded, for signing in again after a reconnection. A
    // "kickUser" command clears it.
    std::optional<std::string> signIn;
    bool writing = false;
    // Stays true after the first connection. It tells Lost from Waiting and decides whether onUp
    // repeats the sign-in.
    bool everUp = false;

    // Atomic because state() reads it from other threads while the link's thread writes it.
    std::atomic<State> state{State::Waiting};
    std::mutex receiverLock;
    Receiver receiver;
    std::thread thread;
};

void SocketLink::Impl::connect() {
    auto next = std::make_shared<Stream>(io);
    // Made current before any step starts, so that fail recognises an error from each of them.
    stream = next;
    resolver.async_resolve(host, port, [this, next](beast::error_code error, const tcp::resolver::results_type& found) {
        if (error) return fail(next, error);
        // Limits the TCP connection only, not the name lookup before it. It is switched off again
        // below because the WebSocket stream brings its own timeouts.
        beast::get_lowest_layer(*next).expires_after(kConnectTimeout);
        beast::get_lowest_layer(*next).async_connect(found, [this, next](beast::error_code error, auto) {
            if (error) return fail(next, error);
            beast::get_lowest_layer(*next).expires_never();
            next->set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
            next->async_handshake(host + ":" + port, target, [this, next](beast::error_code error) {
                if (error) return fail(next, error);
                onUp(next);
            });
        });
    });
}

void SocketLink::Impl::onUp(const std::shared_ptr<Stream>& up) {
    if (up != stream) return;
    up->text(true);
    // On the first connection the login command is still waiting in the outbox, so nothing is
    // added. Later ones put it in front, so that the waiting commands reach a server that knows
    // the player.
    if (everUp && signIn) outbox.push_front(*signIn);
    everUp = true;
    // Has to come before writeNext, which does nothing unless the state is Up.
    state = State::Up;
    eng::Log::info(kTag, "connected to %s:%s", host, port);
    readNext(up);
    writeNext();
}

void SocketLink::Impl::readNext(const std::shared_ptr<Stream>& from) {
    from->async_read(buffer, [this, from](beast::error_code error, std::size_t) {
        if (error) return fail(from, error);
        std::string text = beast::buffers_to_string(buffer.data());
        // async_read appends to the buffer, so a message left in it would run into the next one.
        buffer.consume(buffer.size());
        if (auto event = srv::decodeEvent(text)) {
            deliver(std::move(*event));
        } else {
            eng::Log::warn(kTag, "dropped a message that is not an event (%zu bytes)", text.size());
        }
        readNext(from);
    });
}

// One write at a time; a message leaves the outbox only once it is written, so a loss resends it.
void SocketLink::Impl::writeNext() {
    if (writing || state != State::Up || outbox.empty()) return;
    writing = true;
    auto to = stream;
    // The write reads straight from the front element, which must therefore stay in place until
    // the handler runs. Pushing at either end of a deque does not move it.
    to->async_write(asio::buffer(outbox.front()), [this, to](beast::error_code error, std::size_t) {
        writing = false;
        if (error) return fail(to, error);
        outbox.pop_front();
        writeNext();
    });
}

void SocketLink::Impl::fail(const std::shared_ptr<Stream>& failed, const beast::error_code& error) {
    // One loss can fail both the pending read and the pending write. The first report resets
    // stream, so the second stops here and only one retry is scheduled.
    if (failed != stream) return;
    if (state == State::Up) eng::Log::info(kTag, "lost the server: %s", error.message());
    stream.reset();
    writing = false;
    // Drops a partly received message, so that the next connection starts with an empty buffer.
    buffer.consume(buffer.size());
    state = everUp ? State::Lost : State::Waiting;
    beast::error_code ignored;
    beast::get_lowest_layer(*failed).socket().close(ignored);
    retry.expires_after(kRetryDelay);
    retry.async_wait([this](beast::error_code error) {
        if (!error) connect();
    });
}

void SocketLink::Impl::queue(const srv::Record& command) {
    if (signsIn(command)) signIn = srv::encodeCommand(command);
    if (valueOf(command, "funcName") == "kickUser") signIn.reset();
    // With the link down and 256 commands waiting, one more makes 257 and the loop below drops the
    // oldest.
    outbox.push_back(srv::encodeCommand(command));
    // While the link is up the outbox drains; only a link that is down lets it grow.
    while (outbox.size() > kMaxWaiting && state != State::Up) outbox.pop_front();
    writeNext();
}

void SocketLink::Impl::deliver(srv::Event event) {
    // The lock is held during the call, so once setReceiver(nullptr) returns, no delivery is
    // running or will follow. The receiver must not call setReceiver itself, as the mutex is not
    // recursive.
    std::lock_guard lock(receiverLock);
    if (receiver) receiver(std::move(event));
}

SocketLink::SocketLink(std::string host, std::uint16_t port, std::string target)
    : impl_(std::make_unique<Impl>(std::move(host), port, std::move(target))) {
    // Queued before the thread exists, so connect runs on the link's thread. The bare pointer is
    // good for as long as the tasks run, because the destructor joins the thread before impl_
    // goes.
    asio::post(impl_->io, [impl = impl_.get()] { impl->connect(); });
    impl_->thread = std::thread([impl = impl_.get()] { impl->io.run(); });
}

// The receiver goes first, so no event arrives during the shutdown. stop() abandons pending work,
// unsent commands included, and the stream is touched only after the thread that used it has
// ended.
SocketLink::~SocketLink() {
    setReceiver(nullptr);
    impl_->io.stop();
    impl_->thread.join();
    impl_->stream.reset();
}

void SocketLink::setReceiver(Receiver receiver) {
    std::lock_guard lock(impl_->receiverLock);
    impl_->receiver = std::move(receiver);
}

void SocketLink::send(const srv::Record& command) {
    asio::post(impl_->io, [impl = impl_.get(), command] { impl->queue(command); });
}

HostLink::State SocketLink::state() const {
    return impl_->state;
}

}  // namespace desktop
