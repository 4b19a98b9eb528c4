#pragma once
// The HTTP client: one ordered queue, whose transfers run one at a time in the order given, and
// immediate requests, which each start at once on a thread of their own and so overtake the queue.
//
// Completions run on the frame thread at the start of a frame, and only while the request's owner
// lives. Cancelling is always harmless: a queued request is dropped, a running one finishes unheard.
// Only http and https addresses are fetched; anything else fails at once with code -1.
//
//     Http::get().send(this, HttpRequest::post(url, form), [this](const HttpResponse& reply) { ... });

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class Node;

struct HttpRequest {
    enum class Method { Get, Post };
    static constexpr std::chrono::milliseconds kConnectTimeout{10'000};
    static constexpr std::chrono::milliseconds kTotalTimeout{30'000};
    static constexpr std::size_t kMaxBodyBytes = 16u << 20;

    Method method = Method::Get;
    std::string url;
    /// Each "Name: value".
    std::vector<std::string> headers;
    /// The body of a POST; none makes a POST without a body.
    std::optional<std::string> body;
    /// A text of the caller's, handed back in the response and usable to cancel.
    std::string tag;
    std::chrono::milliseconds connectTimeout = kConnectTimeout;
    std::chrono::milliseconds totalTimeout = kTotalTimeout;
    /// A reply body longer than this fails the transfer.
    std::size_t maxBodyBytes = kMaxBodyBytes;

    static HttpRequest get(std::string url);
    /// A form-encoded POST ("a=1&b=x%20y"), fields in the order given.
    static HttpRequest post(std::string url, const std::vector<std::pair<std::string, std::string>>& form);
    /// A POST without a body.
    static HttpRequest postEmpty(std::string url);

    /// Percent-encodes every byte but letters, digits and "-._~".
    static std::string encodeForm(const std::vector<std::pair<std::string, std::string>>& form);
};

struct HttpResponse {
    static constexpr long kNoStatus = -1;

    /// The HTTP status, or kNoStatus when the transfer failed before a whole reply arrived.
    long code = kNoStatus;
    /// True whenever an HTTP status arrived, whatever it was (500 too).
    bool success = false;
    std::string body;
    /// Why the transfer failed; empty on success.
    std::string error;
    std::string tag;

    static HttpResponse failed(std::string why);
};

/// Carries out one transfer. Called on the client's threads, possibly several at once.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual HttpResponse perform(const HttpRequest& request) = 0;
    /// Asks running transfers to end soon; the client calls it when it shuts down.
    virtual void abortAll() {}
};

/// The real transport: libcurl with certificates checked, http and https only, redirects among them.
class CurlTransport final : public HttpTransport {
public:
    CurlTransport();
    HttpResponse perform(const HttpRequest& request) override;
    void abortAll() override;

private:
    struct State;
    std::shared_ptr<State> state_;
};

class Http {
public:
    using Completion = std::function<void(const HttpResponse&)>;
    using RequestId = std::uint64_t;

    static Http& get();

    /// Joins the queue. A null owner always hears the completion.
    RequestId send(Node* owner, HttpRequest request, Completion done);
    /// Starts at once, ahead of the queue, on a thread of its own.
    RequestId sendImmediate(Node* owner, HttpRequest request, Completion done);

    void cancel(RequestId id);
    void cancelTag(std::string_view tag);
    void cancelAll();

    /// Replaces the transport for the transfers that start from now on (the driver's hands requests to
    /// the local server, tests' are fakes). Null restores libcurl.
    void setTransport(std::shared_ptr<HttpTransport> transport);
    /// With this on, each transfer runs at once on the sending thread, in the order sent; completions still
    /// come at the start of the next frame. For runs that must repeat exactly, such as the driver's.
    void setSynchronous(bool on);
    /// Requests sent and not yet delivered, dropped or cancelled.
    [[nodiscard]] std::size_t pending() const;
    /// Blocks until no transfer is queued or running, so that every completion has been posted.
    void waitIdle();
    /// Blocks until this request's transfer has ended and its completion is posted, or it was dropped.
    void waitFor(RequestId id);
    /// Drops the queue, aborts running transfers and joins the threads; sending starts them again.
    void shutdown();

private:
    Http();
    ~Http();
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace eng
