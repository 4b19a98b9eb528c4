#pragma once
// The two read-only pages over the screen that opens them: the terms of service, as one long text, and
// the privacy policy, as four text pictures. They share one frame: a title, a framed scrolling area and
// a back arrow; the back key closes them too.

#include "engine/render/ColorLayer.h"

namespace eng {
class ScrollView;
}

/// The frame of both pages; each fills the scroll view with its own content.
class TextPageLayer : public eng::ColorLayer {
public:
    void removeLayer(eng::Node* sender);

protected:
    struct Look {
        const char* title;  // centred over the page
        float viewWidthShare, viewXShare;
        bool arrowAnimation;
    };
    void build(const Look& look);
    virtual void fill(eng::ScrollView& view, eng::Size panel) = 0;

private:
    eng::Handle<eng::Node> blocker;
};

class Term_of_service final : public TextPageLayer {
public:
    static Term_of_service* create();

protected:
    void fill(eng::ScrollView& view, eng::Size panel) override;
};

class Privacy_Policy_Layer final : public TextPageLayer {
public:
    static Privacy_Policy_Layer* create();

protected:
    void fill(eng::ScrollView& view, eng::Size panel) override;
};
