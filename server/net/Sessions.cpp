#include "server/net/Sessions.h"

#include <array>
#include <deque>
#include <memory>
#include <optional>

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "wire/Wire.h"

namespace srv {

namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;

// Bodies up to this size are read, so that an oversized API request still gets its JSON refusal.
constexpr std::uint64_t kReadLimit = kMaxUploadBody + 64 * 1024;
constexpr std::size_t kMaxMessage = 64 * 1024;
constexpr auto kIdleTimeout = std::chrono::seconds(60);
constexpr auto kDrainTimeout = std::chrono::seconds(5);

using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;

Response makeResponse(const Request& request, http::status status, std::string body, const std::string& type) {
    Response response(status, request.version());
    response.set(http::field::server, "tavlin-server");
    response.set(http::field::content_type, type);
    response.keep_alive(request.keep_alive());
    response.body() = std::move(body);
    response.prepare_payload();
    return response;
}

/// One WebSocket: commands in, events out, in order.
class WebSocketSession : public std::enable_shared_from_this<WebSocketSession> {
public:
    WebSocketSession(beast::tcp_stream stream, Backend& backend) : socket(std::move(stream)), backend(backend) {}

    ~WebSocketSession() {
        if (connection) backend.hub().close(*connection);
    }

    void start(const Request& request) {
        beast::get_lowest_layer(socket).expires_never();
        socket.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        socket.read_message_max(kMaxMessage);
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
            if (error) {
                self->hangUp();
                return;
            }
            const auto command = decodeCommand(beast::buffers_to_string(self->incoming.data()));
            self->incoming.consume(self->incoming.size());
            // A message that is no command record is not ours to guess at.
            if (command && self->connection) self->backend.hub().receive(*self->connection, *command);
            self->read();
        });
    }

    void queue(std::string text) {
        outgoing.push_back(std::move(text));
        if (outgoing.size() == 1) write();
    }

    void write() {
        socket.text(true);
        socket.async_write(boost::asio::buffer(outgoing.front()),
                           [self = shared_from_this()](beast::error_code error, std::size_t) {
                               if (error) return self->hangUp();
                               self->outgoing.pop_front();
                               if (!self->outgoing.empty()) self->write();
                           });
    }

    void hangUp() {
        if (!connection) return;
        backend.hub().close(*connection);
        connection.reset();
    }

    websocket::stream<beast::tcp_stream> socket;
    Backend& backend;
    beast::flat_buffer incoming;
    std::deque<std::string> outgoing;
    std::optional<ConnectionId> connection;
};

/// HTTP on one socket: the web API and files, until it upgrades to the WebSocket.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(boost::asio::ip::tcp::socket socket, Backend& backend) : stream(std::move(socket)), backend(backend) {}

    void read() {
        parser.emplace();
        parser->body_limit(kReadLimit);
        stream.expires_after(kIdleTimeout);
        http::async_read(stream, buffer, *parser,
                         [self = shared_from_this()](beast::error_code error, std::size_t) { self->onRead(error); });
    }

private:
    void onRead(beast::error_code error) {
        if (error == http::error::body_limit) {
            Request request = parser->release();
            request.keep_alive(false);
            return send(
                makeResponse(request, http::status::payload_too_large, ApiServer::tooLargeReply(), "application/json"));
        }
        if (error) return close();
        Request request = parser->release();
        if (websocket::is_upgrade(request)) {
            if (request.target() == "/ws") {
                std::make_shared<WebSocketSession>(std::move(stream), backend)->start(request);
            }
            return;
        }
        send(answer(request));
    }

    Response answer(const Request& request) {
        HttpAnswer answer;
        try {
            answer = backend.answer(std::string_view(request.method_string().data(), request.method_string().size()),
                                    std::string_view(request.target().data(), request.target().size()), request.body());
        } catch (const std::exception&) {
            answer = {500, "Server error\n", "text/plain"};
        }
        return makeResponse(request, static_cast<http::status>(answer.status), std::move(answer.body),
                            answer.contentType);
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
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    std::array<char, 16 * 1024> scrap{};
};

}  // namespace

void startHttpSession(boost::asio::ip::tcp::socket socket, Backend& backend) {
    std::make_shared<HttpSession>(std::move(socket), backend)->read();
}

}  // namespace srv
