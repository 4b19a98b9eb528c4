/*
 * Shows a texture through a blur shader whose strength is set by uniforms. Both create functions
 * end in initWithTexture, which sets the picture and then has initGLProgram build the shader, now
 * and at each context event. The screenshot helper below is independent: it renders the scene to a
 * file and hands it to a callback.
 */
#include "core/common/widgets/SpriteBlur.h"

#include "engine/io/Files.h"
#include "engine/scene/Director.h"

SpriteBlur* SpriteBlur::create(const std::string& file) {
    auto texture = eng::TextureCache::get().load(file);
    if (!texture) return nullptr;
    eng::Rect whole{{0, 0}, texture->size()};
    return createWithTexture(texture, whole);
}

SpriteBlur* SpriteBlur::createWithTexture(eng::Ref<eng::Texture> texture, const eng::Rect& rect) {
    auto* sprite = make<SpriteBlur>();
    if (!sprite->initWithTexture(std::move(texture), rect)) return nullptr;
    return sprite;
}

bool SpriteBlur::initWithTexture(eng::Ref<eng::Texture> texture, const eng::Rect& rect) {
    radius = 0;
    if (!texture) return false;
    // The texture must be in place before initGLProgram, which reads its size for the resolution
    // uniform.
    setTexture(texture);
    setTextureRect(rect);
    eng::Director::get().listen(this, kContextEvent, [this] { initGLProgram(); });
    initGLProgram();
    return true;
}

void SpriteBlur::initGLProgram() {
    auto shader = eng::Shader::fromFile(eng::Files::get().fullPath(kShaderFile));
    // If the shader cannot be loaded, the sprite keeps whatever shader it had.
    if (!shader) return;
    eng::Texture* picture = texture();
    // This is the size of the whole texture, even when the sprite shows only a part of it.
    if (picture) shader->setUniform("resolution", float(picture->width()), float(picture->height()));
    shader->setUniform("blurRadius", kStartRadius);
    shader->setUniform("sampleNum", kStartSamples);
    setShader(shader);
}

void SpriteBlur::setBlurRadius(float newRadius) {
    radius = newRadius;
    // The value is remembered even when there is no shader to receive it.
    if (eng::Shader* s = shader()) s->setUniform("blurRadius", newRadius);
}

void SpriteBlur::setBlurSampleNum(float count) {
    samples = count;
    if (eng::Shader* s = shader()) s->setUniform("sampleNum", count);
}

void ScreenShootUtil::saveScreenCall(Callback callback) {
    eng::Size window = eng::Director::get().visibleSize();
    auto target = eng::RenderTarget::create(int(window.width), int(window.height));
    // A failure here or in saving ends the call quietly, and the callback does not run.
    if (!target || !target->renderScene()) return;
    std::string path = eng::Files::get().writablePath("Image_Save.png");
    bool withAlpha = bool(callback);
    if (!target->save(path, withAlpha)) return;
    // The target is held by this function's local reference. A callback that needs the picture
    // after it returns must keep its own reference or use the file.
    if (callback) callback(target.get(), path);
}

FaceBookMenipulation& FaceBookMenipulation::getInstance() {
    static FaceBookMenipulation instance;
    return instance;
}
