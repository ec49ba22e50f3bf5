#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tess {

// The fonts text is drawn with, in the order they are asked for a character: the game's rounded
// Latin face first, then a face for each script it lacks, and a wide face last for anything else.
struct FontFace {
    const char* file;
    const char* package;  // the Debian package that installs it
    const char* scripts;  // what it is there for, for the log
};
inline constexpr std::array<FontFace, 5> kFontChain = {{
    {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand", "Latin"},
    {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", "fonts-comfortaa", "Cyrillic and Greek"},
    {"/usr/share/fonts/opentype/lemonada/Lemonada-Bold.otf", "fonts-lemonada", "Arabic"},
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei", "Chinese, Japanese and Korean"},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core", "everything else"},
}};

// A stretch of one line drawn with one font of a chain.
struct TextRun {
    std::string text;  // UTF-8
    int font = 0;      // index into the chain; -1 when no font has its first character
    bool rightToLeft = false;
};

// The code points of UTF-8 text; a malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t c);

bool IsRightToLeft(char32_t c);
// Blanks, punctuation and digits: they take the font and direction of the text around them.
bool IsNeutral(char32_t c);

// Splits one line (no '\n') into runs of the first font of the chain that has each character
// (`provides(font, c)`, fonts 0 ... fontCount - 1); a neutral character stays in the run before
// it when that run's font has it. Returns the runs in the order they are drawn, left to right: a
// line whose first letter is Arabic reads from the right, so its runs are reversed (a run of
// Latin inside it keeps its own order), and every Arabic run is shaped right to left.
std::vector<TextRun> SplitIntoRuns(std::string_view line, int fontCount,
                                   const std::function<bool(int font, char32_t c)>& provides);

}  // namespace tess
