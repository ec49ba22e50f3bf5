#pragma once

#include <cstdint>

// What the page's JavaScript (web_bridge.js) does for the C++ side: what has no C interface in
// emscripten, or is the browser's own work (rasterising SVG and text, Web Audio, local storage,
// pointer events). Texts returned as char* are allocated with malloc and owned by the caller.
extern "C" {

// --- The page ----------------------------------------------------------------------------------
// Starts listening to pointer, key, focus and visibility events of the canvas and the page.
void tw_page_start();
// The browser's language tag ("en-US").
char* tw_page_language();
// The page's query string without "?" ("stepped"), for the test's deterministic mode.
char* tw_page_query();
// Shows a line over the canvas instead of the game: a broken installation, no WebGL.
void tw_page_fail(const char* message);
// Hides the "Loading" line once the first frame is on the canvas.
void tw_page_first_frame();
// Opens a web address in a new tab; the caller has checked it is one.
void tw_page_open_url(const char* url);
// Puts a text on the clipboard (the browser's share sheet on a phone, the clipboard elsewhere).
void tw_page_share(const char* text);

// --- Sprites -----------------------------------------------------------------------------------
// Starts decoding an SVG file's bytes as sprite `index`.
void tw_sprite_load(int index, const char* name, const uint8_t* bytes, int length);
// Sprites still being decoded.
int tw_sprite_pending();
// 1 when sprite `index` decoded, 0 while it decodes, -1 when the browser could not decode it.
int tw_sprite_state(int index);
// A GL texture of the sprite rasterised at width x height pixels (0 when it cannot be made).
unsigned tw_sprite_texture(int index, int width, int height);

// --- Text --------------------------------------------------------------------------------------
// Loads the game's font from the virtual file system; 0 when there is none (a log line says).
int tw_font_load(const char* path);
int tw_font_pending();
// A GL texture of `text` in lines `pixelHeight` tall, filled with `fill` (0xRRGGBB) and outlined
// with `outline` when `outlinePixels` > 0; align 0 left, 1 centre, 2 right. Writes the size.
unsigned tw_text_texture(const char* text, int pixelHeight, int fill, int outline, int outlinePixels,
                         int align, int* width, int* height);

// --- Sound -------------------------------------------------------------------------------------
int tw_audio_source();
void tw_audio_clip(const char* name, const int16_t* samples, int count, int sampleRate);
void tw_audio_play(int source, const char* clip, float volume, int loop, int oneShot);
void tw_audio_stop(int source);
void tw_audio_volume(int source, float volume);
int tw_audio_playing(int source);

// --- Local storage -----------------------------------------------------------------------------
int tw_storage_available();
char* tw_storage_read(const char* name);
// Null when written, else the browser's reason.
char* tw_storage_write(const char* name, const char* text);
void tw_storage_remove(const char* name);
}
