// The debug log of reply bodies, which must never carry a credential.
#include <regex>

#include "core/common/Common.h"
#include "core/net/ApiFunctions.h"

std::string ApiFunctions::redacted(const std::string& body) {
    static const std::regex secret(
        R"re(("(?:user_token|password|security_key|newPassword)"\s*:\s*)"(?:[^"\\]|\\.)*")re");
    return std::regex_replace(body, secret, "$1\"…\"");
}

void ApiFunctions::logReply(const char* what, const std::string& body) {
    Common::printCall("DEBUGG::rDATA %s response DATA::%s", what, redacted(body).c_str());
}
