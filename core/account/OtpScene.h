#pragma once
// The second step of a password reset, laid over the login screen that asked for the code: the code,
// the new password twice, and a confirmation that leads to a fresh login scene.

#include <string>

#include "engine/render/ColorLayer.h"
#include "engine/ui/EditBox.h"

namespace eng {
class Json;
struct HttpResponse;
}  // namespace eng
struct ApiEnvelope;

class OtpScene : public eng::ColorLayer {
public:
    /// Its parent must be the login screen (LoginLayer) that asked for the code.
    static OtpScene* create();

    void createComponent();
    void confmResetPassWord(eng::Node* sender);
    /// Needs nothing of the page, which may have gone: the popup goes to the running scene.
    static void onchangePasswordRequestCompleted(const ApiEnvelope& reply);
    void backLayerCall(eng::Node* sender);
    /// Every "/" preceded by a backslash.
    static std::string escaped(const std::string& text);

private:
    void showAlert(const char* text);

    eng::Handle<eng::Node> page;
    eng::Handle<eng::EditBox> code, password, confirm;
};
