/*
 * Sends a body-less POST for an address the server named and passes the reply on as a Download.
 * Both public download functions go through sendDownload, which chooses the queue and sets the
 * size limit; the picture one wraps the caller's callback in a decoding step. isPackagedName
 * stands apart and judges a name by its text alone.
 */
#include "core/common/PictureDownload.h"

#include <utility>

namespace {

eng::Http::RequestId sendDownload(eng::Node* owner, const std::string& url, Queueing queueing, std::string tag,
                                  std::size_t maxBytes, std::function<void(const Download&)> done) {
    eng::HttpRequest request = eng::HttpRequest::postEmpty(url);
    request.tag = std::move(tag);
    request.maxBodyBytes = maxBytes;
    // Download only refers to the reply, so a callback must copy whatever it wants to keep after
    // it returns.
    auto completion = [done = std::move(done)](const eng::HttpResponse& reply) {
        if (done) done(Download{reply});
    };
    auto& http = eng::Http::get();
    return queueing == Queueing::Urgent ? http.sendImmediate(owner, std::move(request), std::move(completion))
                                        : http.send(owner, std::move(request), std::move(completion));
}

}  // namespace

eng::Http::RequestId downloadFile(eng::Node* owner, const std::string& url, Queueing queueing, std::string tag,
                                  std::function<void(const Download&)> done) {
    return sendDownload(owner, url, queueing, std::move(tag), eng::HttpRequest::kMaxBodyBytes, std::move(done));
}

eng::Http::RequestId downloadPicture(eng::Node* owner, const std::string& url, Queueing queueing, std::string tag,
                                     std::function<void(const Download&, std::optional<eng::Image>)> done) {
    auto decoded = [done = std::move(done)](const Download& download) {
        std::optional<eng::Image> image;
        // With ok() true, a missing image means that the body could not be decoded.
        if (download.ok()) image = eng::Image::decode(download.reply.body.data(), download.reply.body.size());
        if (done) done(download, std::move(image));
    };
    return sendDownload(owner, url, queueing, std::move(tag), kMaxPictureBytes, std::move(decoded));
}

bool isPackagedName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find("://") != std::string::npos) return false;
    if (name.find('\\') != std::string::npos) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        // Checks whole steps between slashes: "a/../b" fails at its second step, while "a..b/c"
        // passes because no step is exactly "..".
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}
