/*
 * Prepares one line of text for drawing with a chain of fonts. The line is decoded to code points,
 * each is given a font and a direction, and neighbours that agree are gathered, re-encoded as
 * UTF-8, into runs. The runs are put into drawing order at the end, when the direction of the
 * whole line is known.
 */
#include "platform/text_runs.h"

#include <algorithm>
#include <optional>

namespace tess {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int extra = lead < 0x80           ? 0
                          : (lead >> 5) == 0x6  ? 1
                          : (lead >> 4) == 0xE  ? 2
                          : (lead >> 3) == 0x1E ? 3
                                                : -1;
        // A byte that can't lead a sequence, or a sequence cut off by the end of the text, costs
        // one byte, and decoding resumes at the next.
        if (extra < 0 || (extra > 0 && at + static_cast<size_t>(extra) >= text.size())) {
            out.push_back(U'\uFFFD');
            ++at;
            continue;
        }
        // The mask keeps the lead byte's payload: with two extra bytes it is 0x0F, so E2 82 AC
        // starts as 2 and ends as U+20AC.
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[at + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            c = (c << 6) | (next & 0x3F);
        }
        // Only the lead byte is skipped, so good characters after it survive: E2 41 42 reads as
        // U+FFFD, "A", "B".
        if (!valid) {
            out.push_back(U'\uFFFD');
            ++at;
            continue;
        }
        out.push_back(c);
        at += static_cast<size_t>(extra) + 1;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool IsRightToLeft(char32_t c) {
    // Hebrew, Arabic, Syriac, Thaana and the Arabic presentation forms.
    return (c >= 0x0590 && c <= 0x07BF) || (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF);
}

bool IsNeutral(char32_t c) {
    if (c == U'؟' || c == U'،') return false;  // Arabic punctuation belongs with Arabic letters
    return c < 0x80 ? !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
                    : (c >= 0x2000 && c <= 0x206F) || c == 0xA0 || c == 0x3000;
}

std::vector<TextRun> SplitIntoRuns(std::string_view line, int fontCount,
                                   const std::function<bool(int font, char32_t c)>& provides) {
    std::vector<TextRun> runs;
    std::optional<bool> lineRightToLeft;
    for (const char32_t c : DecodeUtf8(line)) {
        const bool neutral = IsNeutral(c);
        // The first character that isn't neutral settles the line's direction; a line of neutrals
        // alone stays left to right.
        if (!neutral && !lineRightToLeft) lineRightToLeft = IsRightToLeft(c);
        // Tried before the chain is searched, so a space or digit after Arabic stays in that run
        // even when an earlier font has it too.
        if (!runs.empty() && neutral && runs.back().font >= 0 && provides(runs.back().font, c)) {
            AppendUtf8(runs.back().text, c);
            continue;
        }
        int font = -1;
        for (int k = 0; k < fontCount && font < 0; ++k) {
            if (provides(k, c)) font = k;
        }
        // A neutral that has to open a run takes the direction of the run before it, or left to
        // right at the start of the line.
        const bool rightToLeft = neutral ? (!runs.empty() && runs.back().rightToLeft) : IsRightToLeft(c);
        if (runs.empty() || runs.back().font != font ||
            (!neutral && runs.back().rightToLeft != rightToLeft)) {
            runs.push_back({"", font, rightToLeft});
        }
        AppendUtf8(runs.back().text, c);
    }
    // Only the order of the runs changes; the text within each keeps its reading order. Arabic
    // followed by Latin becomes Latin, then Arabic.
    if (lineRightToLeft.value_or(false)) std::reverse(runs.begin(), runs.end());
    return runs;
}

}  // namespace tess
