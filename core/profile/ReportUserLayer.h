#pragma once
// The earlier report dialog, drawn in code: a title, a prompt, a box for more information and a report
// button that sends nothing. Only its close button acts; the report popup does the reporting.

#include "engine/render/ColorLayer.h"
#include "engine/scene/Node.h"

namespace eng {
class Label;
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace eng

class ReportUserLayer : public eng::Node {
public:
    static ReportUserLayer* createScene();
    virtual bool init();

    /// The dialog's parent removes the dialog, with clean-up.
    void btnCrossClicked();
    /// Sends nothing: the report popup of the profile does the reporting.
    void btnReportUserClicked();

private:
    void addTexts(eng::Sprite* background);
    void addMenu(eng::Sprite* background);

    eng::Handle<eng::ColorLayer> backdrop;
    eng::Handle<eng::Sprite> background, topStrip, userPicture, reportSign;
    eng::Handle<eng::Menu> menu;
    eng::Handle<eng::MenuItemImage> closeItem, reportItem;
    eng::Handle<eng::Label> title, prompt, additional, reportLabel;
};
