// Must not build: whenPopupAsked is an option of the login-type reader (onLoginResult), which onResult's reader
// does not have.
#include "core/net/ApiFunctions.h"
#include "engine/io/Json.h"

ApiCallback signInReply() {
    return onResult(nullptr, [](const eng::Json&) {}).whenPopupAsked([](const ApiEnvelope&) {});
}
