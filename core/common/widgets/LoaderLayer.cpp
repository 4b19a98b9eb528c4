/*
 * Builds a dimmed area and places a spinner and a label in its middle. create sets size, name and
 * touch blocking first, then createComponents lays out the children from that size. The later
 * setters act on the two children directly.
 */
#include "core/common/widgets/LoaderLayer.h"

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

LoaderLayer* LoaderLayer::create(eng::Size size, bool blockTouches, const std::string& text) {
    auto* loader = make<LoaderLayer>();
    loader->setColors({0, 0, 0, kDimAlpha}, {0, 0, 0, kDimAlpha});
    // The size has to be set before createComponents, which centres everything by it.
    loader->setContentSize(size);
    loader->setName(kNodeName);
    if (blockTouches) claimAllTouches(loader);
    loader->createComponents(text);
    return loader;
}

void LoaderLayer::createComponents(const std::string& newText) {
    eng::Size size = contentSize();
    // Stays 0 when the spinner picture is missing, which puts the text in the exact centre.
    float spinnerHeight = 0;
    spinner = eng::Sprite::create("loader.png");
    if (spinner) {
        spinnerHeight = spinner->contentSize().height;
        spinner->setPosition(size.width / 2, size.height / 2);
        spinner->setScale(kSpinnerScale);
        addChild(spinner);
        spinner->run(eng::forever(eng::rotateBy(kSecondsPerTurn, 360)));
    }
    text = Common::makeLabel("", "Roboto-Bold.ttf", kTextSize, {0, 0}, {255, 255, 255}, 1, false, false, {0, 0, 0, 255},
                             {0, 0, 0, 255});
    // The offset uses the spinner's unscaled height. A picture 200 high is drawn 80 high at scale
    // 0.4 and ends 40 below the centre, while the text is centred 100 below it.
    text->setPosition(size.width / 2, size.height / 2 - spinnerHeight / 2);
    addChild(text);
    if (!newText.empty()) setLoaderText(newText);
}

void LoaderLayer::hideLoaderText() {
    text->setVisible(false);
}

void LoaderLayer::setLoaderText(const std::string& newText) {
    text->setText(newText);
}

void LoaderLayer::setLoaderImageScale(float scale) {
    // spinner is null when its picture could not be loaded. The text keeps its place at any scale.
    if (spinner) spinner->setScale(scale);
}

void LoaderLayer::pauseTouchEvent() {
    pauseListeners(true);
}
