/*
 * Renders without a visible window: a hidden SDL window carries an OpenGL ES 3.0 context, and
 * frames come back as an Image. create() brings up SDL video if needed, then the context, then the
 * renderer, which needs a current context. drawScene() goes through the director, while draw()
 * visits a node tree directly and leaves the director alone. Teardown runs in the opposite order:
 * renderer, context, window, video.
 */
#include "engine/render/OffscreenContext.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {

void fail(std::string* error, const std::string& what) {
    const std::string line = "no drawing context: " + what;
    if (error) *error = line;
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::create(int width, int height, std::string* error) {
    if (width <= 0 || height <= 0 || width > Image::kMaxSide || height > Image::kMaxSide) {
        fail(error, "bad size " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    std::unique_ptr<OffscreenContext> c(new OffscreenContext);
    c->width_ = width;
    c->height_ = height;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // A host that already runs a window keeps its own video driver. Without one, no event loop reads the quit
        // events that SDL would make of SIGINT and SIGTERM: the signals are left to end the process.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            fail(error, SDL_GetError());
            return nullptr;
        }
        // Set only after a successful start, so the destructor quits video only if this object
        // started it. That also covers a makeContext() failure below, where c is destroyed on
        // return.
        c->ownsVideo_ = true;
    }
    if (!c->makeContext(error)) return nullptr;
    c->renderer_ = std::make_unique<GlRenderer>(0);
    return c;
}

bool OffscreenContext::makeContext(std::string* error) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("offscreen", 0, 0, width_, height_, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        fail(error, SDL_GetError());
        return false;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        fail(error, SDL_GetError());
        SDL_DestroyWindow(window);
        return false;
    }
    int stencil = 0;
    // The size asked for above is a request, so what the context really got is read back.
    SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
    if (stencil < 8) {
        fail(error, "the context has no 8-bit stencil buffer");
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        return false;
    }
    // Stored only on full success; after a failure both members stay null and dropContext() has
    // nothing to free twice.
    window_ = window;
    context_ = context;
    return true;
}

void OffscreenContext::dropContext() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    context_ = window_ = nullptr;
}

OffscreenContext::~OffscreenContext() {
    // The director holds a plain pointer, which would dangle once the renderer is gone. Another
    // renderer attached in the meantime is left in place.
    if (Director::get().renderer() == renderer_.get()) Director::get().setRenderer(nullptr);
    // GL calls act on the current context, and a host may have made its own current since.
    if (context_) SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), static_cast<SDL_GLContext>(context_));
    renderer_.reset();
    dropContext();
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlRenderer& OffscreenContext::renderer() {
    return *renderer_;
}

void OffscreenContext::attachToDirector() {
    Director::get().setWindowSize({float(width_), float(height_)});
    Director::get().setRenderer(renderer_.get());
}

Image OffscreenContext::drawScene() {
    Director& director = Director::get();
    Renderer* previous = director.renderer();
    const Size previousWindow = director.windowSize();
    attachToDirector();
    director.drawNow();
    Image frame = renderer_->readPixels();
    // The pixels are already read, so the director can get its former renderer (possibly null) and
    // window size back. If this renderer was attached before the call, it stays attached with this
    // object's size.
    if (previous != renderer_.get()) {
        director.setRenderer(previous);
        director.setWindowSize(previousWindow);
    }
    return frame;
}

void OffscreenContext::finish() {
    glFinish();
}

Image OffscreenContext::draw(Node& root, const Rect& worldView, Color4 clear) {
    renderer_->beginFrame(worldView, {float(width_), float(height_)}, clear);
    // True counts the parent transform as changed, because the tree may last have been visited
    // under another one.
    root.visit(*renderer_, Affine{}, true);
    renderer_->endFrame();
    return renderer_->readPixels();
}

bool OffscreenContext::recreateContext(std::string* error) {
    dropContext();
    if (!makeContext(error)) return false;
    // The renderer object outlives the context, so pointers to it, such as the director's, stay
    // good.
    renderer_->contextRecreated(0);
    return true;
}

}  // namespace eng
