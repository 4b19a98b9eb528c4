#include "core/account/UserSignUpPanels.h"

eng::Scene* UserSignUpPanels::createScene() {
    // TODO: the sign-up panels
    auto* scene = eng::Node::make<UserSignUpPanels>();
    scene->setName("SIGNUP_PANEL_SCENE");
    return scene;
}

void UserSignUpPanels::getBirthDate(const std::string&, const std::string&, const std::string&, const std::string&) {
    // TODO: keep the date, pass it to the name panel
}
