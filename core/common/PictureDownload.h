#pragma once
// Fetching a file or a picture that the server names: a POST without a body, bound to the node that
// asked, so that no reply reaches an owner that has gone. Only http and https are fetched.

#include <functional>
#include <optional>
#include <string>

#include "engine/io/Http.h"
#include "engine/render/Image.h"

namespace eng {
class Node;
}

/// How a download is queued: at the end of the HTTP client's one queue, or at once ahead of it.
enum class Queueing { Queued, Urgent };

/// A finished download: the whole reply, and whether it is usable (an HTTP status of 200).
struct Download {
    const eng::HttpResponse& reply;
    [[nodiscard]] bool ok() const { return reply.success && reply.code == kOk; }
    static constexpr long kOk = 200;
};

/// Posts to url with no body; done runs on the frame thread only while owner lives, whatever the outcome.
eng::Http::RequestId downloadFile(eng::Node* owner, const std::string& url, Queueing queueing, std::string tag,
                                  std::function<void(const Download&)> done);

/// A picture is a phone photo at most; a longer reply fails the transfer and is never decoded.
inline constexpr std::size_t kMaxPictureBytes = 8u << 20;

/// The same for a picture: done also gets the decoded image, or none when the reply was not a 200, was
/// longer than kMaxPictureBytes or its body is not a picture.
eng::Http::RequestId downloadPicture(eng::Node* owner, const std::string& url, Queueing queueing, std::string tag,
                                     std::function<void(const Download&, std::optional<eng::Image>)> done);

/// Whether a name that came from outside may be looked up as a packaged file: relative, with no ".."
/// step, no backslash, no control byte and no scheme.
bool isPackagedName(const std::string& name);
