#pragma once
// A picture drawn through the blur shader "shaders/example_Blur.fsh", built again (with its first
// uniforms) whenever the drawing context is recreated. Beside it two small utilities that nothing calls.

#include <functional>
#include <string>

#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"

class SpriteBlur : public eng::Sprite {
public:
    /// Null when the picture cannot be loaded.
    static SpriteBlur* create(const std::string& file);
    static SpriteBlur* createWithTexture(eng::Ref<eng::Texture> texture, const eng::Rect& rect);
    virtual bool initWithTexture(eng::Ref<eng::Texture> texture, const eng::Rect& rect);

    void initGLProgram();
    void setBlurRadius(float radius);
    void setBlurSampleNum(float count);
    [[nodiscard]] float blurRadius() const { return radius; }

    static constexpr const char* kShaderFile = "shaders/example_Blur.fsh";
    static constexpr const char* kContextEvent = "event_renderer_recreated";
    static constexpr float kStartRadius = 8;
    static constexpr float kStartSamples = 8;

private:
    float radius = 0;
    float samples = 0;
};

class ScreenShootUtil {
public:
    using Callback = std::function<void(eng::RenderTarget* target, const std::string& path)>;
    /// Draws the running scene into "Image_Save.png" in the writable folder; with a callback, the picture
    /// keeps its alpha and the callback runs once it is saved.
    static void saveScreenCall(Callback callback);
};

/// A process-wide object that holds nothing.
class FaceBookMenipulation {
public:
    static FaceBookMenipulation& getInstance();

private:
    FaceBookMenipulation() = default;
};
