/*
 * Builds the game's drawing stack over a surface in memory. Create makes the parts in order of
 * dependency: surface, software renderer, then the sprites and texts that use the renderer, and
 * the drawer that uses both. Draw fills the surface, and SavePng and Pixel read whatever it last
 * left there.
 */
#include "platform/sdl_picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/engine.h"
#include "engine/resources.h"
#include "platform/sdl_app.h"
#include "platform/sdl_scene_drawer.h"
#include "platform/sdl_sprite_atlas.h"
#include "platform/sdl_text_cache.h"
#include "platform/sprite_index.h"

namespace tess {

namespace {
// The design canvas's height: sprites are rasterised for the picture's height over it.
constexpr float kPictureDesignHeight = 1920;
}  // namespace

std::unique_ptr<SoftwarePicture> SoftwarePicture::Create(int width, int height, std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<SoftwarePicture> {
        if (error != nullptr) *error = why;
        return nullptr;
    };
    if (width < 1 || height < 1) return fail("a picture needs a size of at least 1 x 1");
    // From here on an early return destroys the half-built picture, so the destructor has to cope
    // with handles that are still null.
    std::unique_ptr<SoftwarePicture> picture(new SoftwarePicture());
    picture->resources_ = std::make_unique<Resources>();
    auto index = ReadSpriteIndex(*picture->resources_);
    if (!index.Ok()) return fail(index.Error().Describe());
    // RGBA32 names the order of the bytes in memory on any processor, and Pixel depends on that
    // order.
    picture->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (picture->surface_ == nullptr) return fail(std::string("no picture surface: ") + SDL_GetError());
    picture->renderer_ = SDL_CreateSoftwareRenderer(picture->surface_);
    if (picture->renderer_ == nullptr) return fail(std::string("no software renderer: ") + SDL_GetError());
    picture->picture_ = Letterbox::Fit(width, height);
    picture->sprites_ =
        std::make_unique<SpriteAtlas>(picture->renderer_, *picture->resources_, std::move(index).Take());
    picture->texts_ = std::make_unique<TextCache>(picture->renderer_);
    picture->drawer_ =
        std::make_unique<SceneDrawer>(picture->renderer_, *picture->sprites_, *picture->texts_);
    // A picture box 960 pixels high gives 960 / 1920 = 0.5, so sprites are prepared for half their
    // design size before the first Draw.
    picture->sprites_->Prepare(static_cast<float>(picture->picture_.height) / kPictureDesignHeight);
    return picture;
}

SoftwarePicture::~SoftwarePicture() {
    // Textures belong to the renderer, the renderer to the surface: in that order.
    drawer_.reset();
    texts_.reset();
    sprites_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

void SoftwarePicture::Draw(Engine& engine) {
    constexpr uint32_t bar = SdlApp::kBarColour;
    SDL_SetRenderDrawColor(renderer_, (bar >> 16) & 0xff, (bar >> 8) & 0xff, bar & 0xff, 255);
    // The clear covers the whole surface, bars included; the drawer then keeps to the letterbox.
    SDL_RenderClear(renderer_);
    drawer_->Draw(engine, picture_);
    SDL_RenderPresent(renderer_);
    texts_->EndFrame();
}

bool SoftwarePicture::SavePng(const std::string& path, std::string* error) const {
    if (IMG_SavePNG(surface_, path.c_str()) == 0) return true;
    if (error != nullptr) *error = std::string("cannot write ") + path + ": " + SDL_GetError();
    return false;
}

unsigned SoftwarePicture::Pixel(int x, int y) const {
    // A point outside the surface reads as 0, the same value as black.
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    // Rows are pitch bytes apart, which may be more than four times the width.
    const auto* row =
        static_cast<const Uint8*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
    const Uint8* pixel = row + static_cast<ptrdiff_t>(x) * 4;  // RGBA32: bytes R, G, B, A
    // Bytes 255, 128, 0 become 0xFF8000; alpha is left out.
    return (unsigned{pixel[0]} << 16) | (unsigned{pixel[1]} << 8) | unsigned{pixel[2]};
}

}  // namespace tess
