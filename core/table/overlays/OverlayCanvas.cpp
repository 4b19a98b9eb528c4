/*
 * Supplies two building blocks for overlays laid out in code: a canvas of the design size, fitted
 * to the window, and a white label kept inside a box.
 */
#include "core/table/overlays/OverlayCanvas.h"

#include "core/common/Common.h"
#include "engine/text/Label.h"

eng::Node* addFittedCanvas(eng::Node* parent, int z) {
    auto* canvas = eng::Node::create();
    canvas->setContentSize({Common::dimension_width, Common::dimension_height});
    Common::setScreenDimension(canvas);
    Common::setScreenPosition(canvas);
    parent->addChild(canvas, z);
    return canvas;
}

eng::Node* addCentredText(eng::Node* parent, const std::string& text, const char* font, float size, eng::Rect box) {
    auto* label = Common::makeLabel(text.c_str(), font, size, {}, {255, 255, 255}, 1, false, false, {0, 0, 0, 255},
                                    {0, 0, 0, 255});
    label->setDimensions(box.size);
    label->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    label->setOverflow(eng::Overflow::Shrink);
    label->setAnchor({0.5f, 0.5f});
    // With its anchor in the middle, the label goes to the box's centre: x 100 and width 200 give
    // 200.
    label->setPosition(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
    parent->addChild(label);
    return label;
}
