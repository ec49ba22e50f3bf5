#pragma once

#include <cstddef>
#include <vector>

#include "platform/draw_list.h"
#include "platform/letterbox.h"

namespace tess {

class Engine;
class WebSprites;
class WebTexts;

// Draws what the engine's camera sees (DrawList: what, where and in which order) with WebGL, the
// way the desktop's SDL renderer does: textures tinted by the colour and faded by its alpha
// (premultiplied blending), turned about their centre (text about its node), flipped, sprites that
// are not turned on whole pixels so that neighbouring cells meet without seams, nothing outside
// the letterbox, dark bars around it. Quads that share a texture go to the GPU together.
class WebRenderer {
public:
    static constexpr uint32_t kBarColour = 0x120F24;

    WebRenderer(WebSprites& sprites, WebTexts& texts);
    ~WebRenderer();
    WebRenderer(const WebRenderer&) = delete;
    WebRenderer& operator=(const WebRenderer&) = delete;

    // False when the shaders would not build (logged); nothing is drawn then.
    bool Ok() const { return program_ != 0; }
    // Clears the canvas (`width` x `height` pixels) and draws the scenes into `picture`.
    void Draw(Engine& engine, const Letterbox& picture, int width, int height);
    size_t DrawnCount() const { return drawn_; }
    size_t CulledCount() const { return culled_; }

private:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;  // premultiplied tint
    };

    void Quad(unsigned texture, const PixelBox& box, Vec2 pivot, float degrees, bool flipX, bool flipY,
              const Color& tint);
    void Flush();

    WebSprites& sprites_;
    WebTexts& texts_;
    DrawList list_;
    unsigned program_ = 0;
    unsigned buffer_ = 0;
    int viewportLocation_ = -1;
    unsigned batchTexture_ = 0;
    std::vector<Vertex> vertices_;
    size_t drawn_ = 0;
    size_t culled_ = 0;
};

}  // namespace tess
