#pragma once
// Reporting another player for his picture, spam, his age or something else; each reason is sent at
// once and answered with a thank-you over the popup.

#include "engine/io/Json.h"
#include "engine/render/ColorLayer.h"

class ReportPopUpLayer : public eng::ColorLayer {
public:
    static ReportPopUpLayer* create(const eng::Json& record);

    void closePopup();

private:
    void createComponents();
    void clickOnActionsBtn(eng::Node* sender);
    void callReportMethod(const char* reason);
    void onUserReportComplete();

    eng::Json record;
};
