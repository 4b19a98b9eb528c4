/*
 * Performs one HTTP request per call with a fresh curl handle, blocking the calling thread until
 * it ends. Curl calls back into takeBody, which collects the reply up to a limit, and into
 * checkAbort, which compares generation numbers. That atomic counter is the only state transfers
 * of one transport share, so abortAll can be called from another thread while perform is running.
 */
#include <atomic>
#include <memory>
#include <mutex>

#include <curl/curl.h>

#include "engine/io/Http.h"

namespace eng {

namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kProtocols = "http,https";

struct Body {
    std::string text;
    std::size_t limit = 0;
    bool overLimit = false;
};

// Returning fewer bytes than were offered makes curl stop with a write error. With a limit of 100
// and 90 bytes held, a piece of 20 is refused whole, while a piece of 10 just fits.
std::size_t takeBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    const std::size_t bytes = size * count;
    if (body->text.size() + bytes > body->limit) {
        body->overLimit = true;
        return 0;  // ends the transfer
    }
    body->text.append(data, bytes);
    return bytes;
}

// Remembers the generation in force when the transfer began. If it began at 3, abortAll raises the
// counter to 4 and the transfer stops; one begun afterwards starts at 4 and is unaffected.
struct Abort {
    const std::atomic<std::uint64_t>* generation;
    std::uint64_t started;
};

// Curl calls this repeatedly during a transfer, also while no data arrives, and a nonzero result
// ends it. An abort therefore takes effect at the next call, not at once.
int checkAbort(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* abort = static_cast<const Abort*>(user);
    return abort->generation->load() != abort->started ? 1 : 0;
}

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Headers = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

}  // namespace

struct CurlTransport::State {
    std::atomic<std::uint64_t> generation{0};
};

CurlTransport::CurlTransport() : state_(std::make_shared<State>()) {
    static std::once_flag once;
    // The global setup is needed once per process, however many transports are made.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void CurlTransport::abortAll() {
    ++state_->generation;
}

HttpResponse CurlTransport::perform(const HttpRequest& request) {
    Easy easy(curl_easy_init(), &curl_easy_cleanup);
    if (!easy) return HttpResponse::failed("cannot start a transfer");
    CURL* h = easy.get();

    Body body{.limit = request.maxBodyBytes};
    Abort abort{&state_->generation, state_->generation.load()};
    Headers headers(nullptr, &curl_slist_free_all);
    // Appending to a non-empty list returns the same head, so the pointer is released first;
    // otherwise reset would free the list it had just been given.
    for (const auto& line : request.headers) headers.reset(curl_slist_append(headers.release(), line.c_str()));

    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps curl from using signals for its timeouts, which do not work well with several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeout.count()));
    // This can refuse a reply early when the server announces its length; takeBody enforces the
    // limit when it does not.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &takeBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);
    // Curl calls the progress function only when this is 0, so aborting depends on it.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &checkAbort);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &abort);
    if (headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    if (request.method == HttpRequest::Method::Post) {
        static const std::string kNoBody;
        const std::string& data = request.body ? *request.body : kNoBody;  // lives through the transfer
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(data.size()));
        // Curl keeps this pointer without copying the data. The size set above lets the body
        // contain zero bytes.
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, data.c_str());
    } else {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    }

    const CURLcode result = curl_easy_perform(h);
    // Checked before the general result, which would report takeBody's refusal as a mere write
    // error.
    if (body.overLimit || result == CURLE_FILESIZE_EXCEEDED)
        return HttpResponse::failed("the reply is longer than " + std::to_string(request.maxBodyBytes) + " bytes");
    if (result != CURLE_OK) return HttpResponse::failed(curl_easy_strerror(result));

    HttpResponse response;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.code);
    // Success means that a reply arrived. A 404 also ends up here, so callers must look at code.
    response.success = true;
    response.body = std::move(body.text);
    return response;
}

}  // namespace eng
