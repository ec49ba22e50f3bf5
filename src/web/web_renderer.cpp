/*
 * Draws a frame with one shader program and one vertex buffer. Draw clears the canvas, collects
 * the visible items, gets a texture for each from the sprite or text cache and passes it to Quad,
 * which appends two triangles to a batch. Flush sends the batch whenever the texture changes and
 * once more at the end, so items reach the GPU in list order and later ones cover earlier ones.
 * Tint, shader and blend function all work in premultiplied colour and have to change together.
 * The GL context must be current from construction to destruction.
 */
#include "web/web_renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "web/web_sprites.h"
#include "web/web_texts.h"

namespace tess {

namespace {

// Positions arrive in canvas pixels with y down and leave in clip space with y up. On a 1080 x
// 1920 canvas (0, 0) becomes (-1, 1) and (540, 960) becomes (0, 0).
constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 tint;
uniform vec2 viewport;
varying vec2 textureAt;
varying vec4 colour;
void main() {
    gl_Position = vec4(position.x / viewport.x * 2.0 - 1.0, 1.0 - position.y / viewport.y * 2.0, 0.0, 1.0);
    textureAt = uv;
    colour = tint;
})";

constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D image;
varying vec2 textureAt;
varying vec4 colour;
void main() {
    gl_FragColor = texture2D(image, textureAt) * colour;
})";

// Returns 0 on failure, after logging the compiler's message cut to fit the buffer.
unsigned Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == 0) {
        char message[512] = {};
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        LogLine(std::string("The picture cannot be drawn: a shader did not compile: ") + message);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

float Channel(uint32_t rgb, int shift) {
    return static_cast<float>((rgb >> shift) & 0xff) / 255.0f;
}

}  // namespace

WebRenderer::WebRenderer(WebSprites& sprites, WebTexts& texts) : sprites_(sprites), texts_(texts) {
    const unsigned vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
    const unsigned fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (vertex == 0 || fragment == 0) return;
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Attribute locations take effect only at link time, so they are bound before it. Draw and
    // Flush rely on the numbers 0, 1 and 2.
    glBindAttribLocation(program, 0, "position");
    glBindAttribLocation(program, 1, "uv");
    glBindAttribLocation(program, 2, "tint");
    glLinkProgram(program);
    // The shaders are still attached, so GL only marks them here and frees them together with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == 0) {
        LogLine("The picture cannot be drawn: the shaders did not link");
        glDeleteProgram(program);
        return;
    }
    // Set only after a successful link, because a non-zero program_ is what Ok reports.
    program_ = program;
    viewportLocation_ = glGetUniformLocation(program_, "viewport");
    glGenBuffers(1, &buffer_);
}

WebRenderer::~WebRenderer() {
    if (buffer_ != 0) glDeleteBuffers(1, &buffer_);
    if (program_ != 0) glDeleteProgram(program_);
}

void WebRenderer::Draw(Engine& engine, const Letterbox& picture, int width, int height) {
    glViewport(0, 0, width, height);
    // Clearing obeys the scissor, so it must be off here or the bars outside the picture would
    // keep old pixels.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(Channel(kBarColour, 16), Channel(kBarColour, 8), Channel(kBarColour, 0), 1);
    glClear(GL_COLOR_BUFFER_BIT);
    drawn_ = 0;
    culled_ = 0;
    // Checked after the clear, so a canvas without working shaders still shows the bar colour.
    if (!Ok()) return;

    list_.Collect(engine, picture);
    culled_ = list_.CulledCount();
    glUseProgram(program_);
    glUniform2f(viewportLocation_, static_cast<float>(width), static_cast<float>(height));
    glEnable(GL_BLEND);
    // The source colour already carries its alpha; multiplying by it again in the blend would
    // darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    // GL counts rows from the bottom.
    glScissor(picture.x, height - picture.y - picture.height, picture.width, picture.height);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);

    for (const DrawItem& item : list_.Items()) {
        if (item.kind == DrawItem::Kind::Sprite) {
            const unsigned texture = sprites_.Texture(item.sprite->sprite, item.width, item.height);
            if (texture == 0) continue;
            // The item's position is its centre, while the box starts at the top left: a width of
            // 40 centred on x = 100 starts at 80.
            const PixelBox box{item.position.x - item.width / 2, item.position.y - item.height / 2,
                               item.width, item.height};
            Quad(texture, box, item.position, item.degrees, item.flipX, item.flipY, item.sprite->color);
        } else {
            const TextLabel& label = *item.label;
            const WebTexts::Text* text = texts_.Get(label.text, item.TextPixelHeight(), label.color,
                                                    label.outlineColor, label.outline, label.align);
            if (text == nullptr) continue;
            const TextPlacement placement = PlaceText(item, text->width, text->height, picture);
            // A text's size is known only once its texture exists, so it is culled here and added
            // to the list's own count.
            if (placement.outOfView) {
                ++culled_;
                continue;
            }
            // The colour is in the texture; only the alpha fades it.
            const Color fade{1, 1, 1, label.color.a};
            // The placement gives the pivot relative to the box; Quad expects it in canvas pixels.
            const Vec2 pivot{placement.box.x + placement.pivot.x, placement.box.y + placement.pivot.y};
            Quad(text->texture, placement.box, pivot, item.degrees, item.flipX, item.flipY, fade);
        }
        ++drawn_;
    }
    // The last batch has no texture change to send it, and it must go out while the scissor still
    // applies.
    Flush();
    glDisable(GL_SCISSOR_TEST);
    texts_.EndFrame();
}

void WebRenderer::Quad(unsigned texture, const PixelBox& box, Vec2 pivot, float degrees, bool flipX,
                       bool flipY, const Color& tint) {
    // Pending vertices belong to the previous texture, so they are sent before it is replaced.
    // With nothing pending, Flush returns at once.
    if (texture != batchTexture_) {
        Flush();
        batchTexture_ = texture;
    }
    float left = box.x;
    float top = box.y;
    float right = box.x + box.width;
    float bottom = box.y + box.height;
    // Only upright, unflipped quads are snapped; the others keep their fractional edges.
    if (degrees == 0 && !flipX && !flipY) {
        const PixelRect snapped = SnapToPixels(box);
        left = static_cast<float>(snapped.x);
        top = static_cast<float>(snapped.y);
        right = left + static_cast<float>(snapped.width);
        bottom = top + static_cast<float>(snapped.height);
    }
    // Flipping swaps texture coordinates and leaves the corners in place: with flipX the left edge
    // gets u = 1 and so shows the image's right side.
    const float u0 = flipX ? 1.0f : 0.0f;
    const float u1 = 1.0f - u0;
    const float v0 = flipY ? 1.0f : 0.0f;
    const float v1 = 1.0f - v0;
    // The engine turns counter-clockwise with y up; in these pixels y runs down.
    const float radians = degrees * 3.14159265358979f / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Turns a corner about the pivot and premultiplies the tint. At 90 degrees a corner 10 pixels
    // right of the pivot (dx = 10, dy = 0) lands 10 pixels above it, which is counter-clockwise on
    // screen. A tint of (1, 0.5, 0) at alpha 0.5 is stored as (0.5, 0.25, 0, 0.5).
    const auto corner = [&](float x, float y, float u, float v) {
        const float dx = x - pivot.x;
        const float dy = y - pivot.y;
        const float a = std::clamp(tint.a, 0.0f, 1.0f);
        return Vertex{pivot.x + dx * cosine + dy * sine,
                      pivot.y - dx * sine + dy * cosine,
                      u,
                      v,
                      std::clamp(tint.r, 0.0f, 1.0f) * a,
                      std::clamp(tint.g, 0.0f, 1.0f) * a,
                      std::clamp(tint.b, 0.0f, 1.0f) * a,
                      a};
    };
    const Vertex topLeft = corner(left, top, u0, v0);
    const Vertex topRight = corner(right, top, u1, v0);
    const Vertex bottomLeft = corner(left, bottom, u0, v1);
    const Vertex bottomRight = corner(right, bottom, u1, v1);
    // Two triangles sharing the diagonal from top right to bottom left.
    vertices_.insert(vertices_.end(), {topLeft, topRight, bottomLeft, topRight, bottomRight, bottomLeft});
}

void WebRenderer::Flush() {
    if (vertices_.empty()) return;
    // Bound here and not in Quad, since textures created between quads may change the binding.
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    // Offsets follow the member order of Vertex: position at byte 0, uv at 8, tint at 16, with a
    // stride of 32. Reordering its fields means changing these calls.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(2 * sizeof(float)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(4 * sizeof(float)));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
}

}  // namespace tess
