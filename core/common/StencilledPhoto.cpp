/*
 * Clips a photo to the outline of an existing sprite by building a second sprite as the stencil.
 */
#include "core/common/StencilledPhoto.h"

#include "engine/render/Clip.h"
#include "engine/render/Sprite.h"

eng::Clip* addStencilledPhoto(eng::Node* holder, const eng::Sprite* shape, eng::Node* photo) {
    if (!holder || !shape || !photo) return nullptr;
    auto* stencil = eng::Sprite::create(shape->texture());
    // Position and scale are copied once; moving shape later does not move the stencil.
    stencil->setPosition(shape->position());
    stencil->setScale(shape->scaleX(), shape->scaleY());
    auto* clip = eng::Clip::create(stencil);
    clip->setAlphaThreshold(0);
    clip->setName("cliping");
    holder->addChild(clip);
    clip->addChild(photo, -1);
    return clip;
}
