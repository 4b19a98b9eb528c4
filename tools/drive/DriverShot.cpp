// Pictures of the frame. The drawing context is made at the first shot only, so that scripts that
// take none never need one, and it is detached between shots, so that frames stay cheap.
#include <memory>

#include <fmt/format.h>

#include "engine/render/Image.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/Director.h"
#include "tools/drive/Driver.h"
#include "tools/drive/DriverState.h"

namespace drive {
namespace {

std::unique_ptr<eng::OffscreenContext>& shotContext() {
    static std::unique_ptr<eng::OffscreenContext> context;
    return context;
}

eng::OffscreenContext& contextOfSize(eng::Size size) {
    auto& context = shotContext();
    if (context && context->width() == int(size.width) && context->height() == int(size.height)) return *context;
    context.reset();
    std::string why;
    context = eng::OffscreenContext::create(int(size.width), int(size.height), &why);
    if (!context) throw DriverError("shot: no drawing context: " + why);
    return *context;
}

}  // namespace

void releaseShotContext() {
    shotContext().reset();
}

eng::Image drawFrame() {
    auto& director = eng::Director::get();
    eng::Image picture = contextOfSize(director.windowSize()).drawScene();
    director.setRenderer(nullptr);
    return picture;
}

void Driver::shot(const std::string& file) {
    eng::Image picture = drawFrame();
    failOnMissingAssets();
    if (picture.empty() || !picture.save(file)) throw DriverError(fmt::format("shot: cannot write {}", file));
}

}  // namespace drive
