#pragma once
// The web-API client: one builder per server operation, and the reply helpers every completion uses.

#include <functional>
#include <string>

namespace eng {
class Json;
struct HttpResponse;
}  // namespace eng

class ApiFunctions {
public:
    /// A completion: the reply of the operation, on the frame thread.
    using Callback = std::function<void(const eng::HttpResponse& reply)>;

    // ---- "getUsersList", nine users a page as a rule ----
    void sendGetFriendsListCall(Callback callback, int pageIndex, int perPageItems, bool showLoader,
                                bool sendImmediately);
    void sendGetBookMarkedFriendsListCall(Callback callback, int pageIndex, int perPageItems, bool showLoader,
                                          bool sendImmediately);
    void sendGetOnlinePlayersListCall(Callback callback, int pageIndex, int perPageItems);

    // ---- the own profile record ("po_user_details") ----
    /// Kind 4: the top-level text member key, empty when missing; kind 5: the array member as JSON text.
    static std::string getUserDetails(const std::string& key, int kind);
    /// Kind 4: gives an existing top-level text member (name in any case) the value and stores the record.
    static void updateUserDetails(const std::string& value, const std::string& key, int kind);
    /// The account-status check; the reply is handled here.
    void sendUserAccountStatusCall();

    // ---- replies ----
    /// The reply body as text; empty for none.
    static std::string getResponseDataIntoChar(const eng::HttpResponse& reply);
    /// Whether the envelope's "status" is the number 1; otherwise the user is shown the server's
    /// "messageTitle" and "message" (an empty text shows nothing).
    static bool checkResponseDataValid(const std::string& body);
    /// The value written back as JSON text, in the stored record format.
    static std::string convertJsonObjectToString(const eng::Json& value);
};
