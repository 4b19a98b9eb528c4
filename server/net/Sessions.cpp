#include "server/net/Sessions.h"

#include <array>
#include <deque>
#include <memory>
#include <optional>

#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>

#include "wire/Wire.h"

namespace srv {

namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;

constexpr auto kIdleTimeout = std::chrono::seconds(60);  // for a whole HTTP request to arrive
constexpr auto kDrainTimeout = std::chrono::seconds(5);
constexpr auto kHandshakeTimeout = std::chrono::seconds(30);
constexpr unsigned kHttp11 = 11;

using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;

Response makeResponse(unsigned version, bool keepAlive, http::status status, std::string body,
                      const std::string& type) {
    Response response(status, version);
    response.set(http::field::server, "tavlin-server");
    response.set(http::field::content_type, type);
    response.keep_alive(keepAlive);
    response.body() = std::move(body);
    response.prepare_payload();
    return response;
}

/// One WebSocket: commands in, events out, in order. What waits to be written is bounded: a client that does not
/// read is cut off rather than kept in memory.
class WebSocketSession : public std::enable_shared_from_this<WebSocketSession> {
public:
    WebSocketSession(beast::tcp_stream stream, Backend& backend, const NetOptions& options,
                     std::shared_ptr<Traffic> traffic)
        : socket(std::move(stream)), backend(backend), options(options), traffic(std::move(traffic)) {
        ++this->traffic->links;
    }

    ~WebSocketSession() {
        if (connection) backend.hub().close(*connection);
        traffic->backlogBytes -= backlog;
        --traffic->links;
    }

    void start(const Request& request) {
        beast::get_lowest_layer(socket).expires_never();
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = kHandshakeTimeout;
        timeouts.idle_timeout = options.linkIdleTimeout;
        timeouts.keep_alive_pings = true;
        socket.set_option(timeouts);
        socket.read_message_max(kMaxLinkMessage);
        std::weak_ptr<WebSocketSession> weak = shared_from_this();
        socket.control_callback([weak](websocket::frame_type kind, beast::string_view) {
            if (auto session = weak.lock(); session && kind == websocket::frame_type::pong) ++session->traffic->pongs;
        });
        socket.async_accept(request, [self = shared_from_this()](beast::error_code error) {
            if (error) return;
            std::weak_ptr<WebSocketSession> weak = self;
            self->connection = self->backend.hub().open([weak](const Event& event) {
                if (auto session = weak.lock()) session->queue(encodeEvent(event));
            });
            self->read();
        });
    }

private:
    void read() {
        socket.async_read(incoming, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error || self->cut) {
                self->hangUp();
                return;
            }
            const auto command = decodeCommand(beast::buffers_to_string(self->incoming.data()));
            self->incoming.consume(self->incoming.size());
            // A message that is no command record is not ours to guess at.
            if (command && self->connection) self->backend.hub().receive(*self->connection, *command);
            if (!self->cut) self->read();
        });
    }

    // Called by the hub, perhaps amid a round over its connections: the hub hears of a cut only once that is over.
    void queue(std::string text) {
        if (cut) return;
        if (backlog + text.size() > kMaxLinkBacklog) return cutOff();
        backlog += text.size();
        traffic->backlogBytes += text.size();
        outgoing.push_back(std::move(text));
        if (outgoing.size() == 1) write();
    }

    void write() {
        socket.text(true);
        socket.async_write(boost::asio::buffer(outgoing.front()),
                           [self = shared_from_this()](beast::error_code error, std::size_t) {
                               self->written();
                               if (error || self->cut) return self->hangUp();
                               if (!self->outgoing.empty()) self->write();
                           });
    }

    void written() {
        forget(outgoing.front().size());
        outgoing.pop_front();
    }

    void forget(std::size_t bytes) {
        backlog -= bytes;
        traffic->backlogBytes -= bytes;
    }

    /// Frees what waits (but the message being written, which the write still reads until it is aborted) and closes
    /// the socket, which ends the pending read and write, and with them the session.
    void cutOff() {
        cut = true;
        ++traffic->linksCutForBacklog;
        while (outgoing.size() > 1) {
            forget(outgoing.back().size());
            outgoing.pop_back();
        }
        outgoing.shrink_to_fit();
        beast::error_code ignored;
        beast::get_lowest_layer(socket).socket().close(ignored);
        boost::asio::post(socket.get_executor(), [self = shared_from_this()] { self->hangUp(); });
    }

    void hangUp() {
        if (!connection) return;
        backend.hub().close(*connection);
        connection.reset();
    }

    websocket::stream<beast::tcp_stream> socket;
    Backend& backend;
    NetOptions options;
    std::shared_ptr<Traffic> traffic;
    beast::flat_buffer incoming;
    std::deque<std::string> outgoing;
    std::size_t backlog = 0;  // bytes in outgoing
    bool cut = false;
    std::optional<ConnectionId> connection;
};

/// HTTP on one socket: the web API and files, until it upgrades to the WebSocket.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(boost::asio::ip::tcp::socket socket, Backend& backend, const NetOptions& options,
                std::shared_ptr<Traffic> traffic)
        : stream(std::move(socket)), backend(backend), options(options), traffic(std::move(traffic)) {
        beast::error_code error;
        const auto peer = stream.socket().remote_endpoint(error);
        if (!error) client = peer.address().to_string();
    }

    void read() {
        parser.emplace();
        parser->header_limit(static_cast<std::uint32_t>(kMaxHeaderBytes));
        parser->body_limit(kMaxUploadBody);
        stream.expires_after(kIdleTimeout);
        http::async_read(stream, buffer, *parser,
                         [self = shared_from_this()](beast::error_code error, std::size_t) { self->onRead(error); });
    }

private:
    void onRead(beast::error_code error) {
        if (error == http::error::body_limit) {
            return refuse(http::status::payload_too_large, ApiServer::tooLargeReply());
        }
        if (error == http::error::header_limit) {
            return refuse(http::status::request_header_fields_too_large,
                          ApiServer::refusalReply(431, "Request too large",
                                                  fmt::format("The server reads request headers of at most {} KB.",
                                                              kMaxHeaderBytes / 1024)));
        }
        // A client gone mid-request hears nothing; one whose request cannot be read hears why.
        if (error == http::error::end_of_stream || error == http::error::partial_message) return close();
        if (error && error.category() == http::make_error_code(http::error::bad_method).category()) {
            return refuseUnread();
        }
        if (error) return close();
        Request request = parser->release();
        // Read as one, a length given twice may still be read as two by whatever stands between client and server.
        if (request.count(http::field::content_length) > 1) return refuseUnread();
        if (websocket::is_upgrade(request)) {
            if (request.target() == "/ws") {
                std::make_shared<WebSocketSession>(std::move(stream), backend, options, traffic)->start(request);
            }
            return;
        }
        send(answer(request));
    }

    /// The answer to a request that is not read on, after which the socket closes.
    void refuse(http::status status, std::string body) {
        send(makeResponse(kHttp11, false, status, std::move(body), "application/json"));
    }

    void refuseUnread() {
        refuse(http::status::bad_request,
               ApiServer::refusalReply(400, "Invalid request", "The request could not be read."));
    }

    Response answer(const Request& request) {
        HttpAnswer answer;
        try {
            answer = backend.answer(std::string_view(request.method_string().data(), request.method_string().size()),
                                    std::string_view(request.target().data(), request.target().size()), request.body(),
                                    client);
        } catch (const std::exception&) {
            answer = {500, "Server error\n", "text/plain"};
        }
        return makeResponse(request.version(), request.keep_alive(), static_cast<http::status>(answer.status),
                            std::move(answer.body), answer.contentType);
    }

    void send(Response response) {
        auto shared = std::make_shared<Response>(std::move(response));
        http::async_write(stream, *shared, [self = shared_from_this(), shared](beast::error_code error, std::size_t) {
            if (error || !shared->keep_alive()) return self->close();
            self->read();
        });
    }

    void close() {
        beast::error_code ignored;
        stream.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
        drain();
    }

    // Reads what the client still sends (the rest of a refused body) so that closing does not reset the
    // connection before the client has read our answer.
    void drain() {
        stream.expires_after(kDrainTimeout);
        stream.async_read_some(boost::asio::buffer(scrap),
                               [self = shared_from_this()](beast::error_code error, std::size_t) {
                                   if (!error) self->drain();
                               });
    }

    beast::tcp_stream stream;
    Backend& backend;
    NetOptions options;
    std::shared_ptr<Traffic> traffic;
    std::string client;  // the peer's address
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    std::array<char, 16 * 1024> scrap{};
};

}  // namespace

void startHttpSession(boost::asio::ip::tcp::socket socket, Backend& backend, const NetOptions& options,
                      std::shared_ptr<Traffic> traffic) {
    std::make_shared<HttpSession>(std::move(socket), backend, options, std::move(traffic))->read();
}

}  // namespace srv
