#include "pieces/weight_tables.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/log.h"

namespace tess {

namespace {

constexpr float kMaxWeightPercent = 100.0f;

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\v\f";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// A weight is a plain decimal with a full stop, in percent. Anything that is not a finite number
// from 0 to 100 cannot be a shape's share of a table and would skew or break every draw after it.
bool ReadWeight(std::string_view field, float& weight) {
    field = TrimBlanks(field);
    if (field.empty()) return false;
    const char* last = field.data() + field.size();
    const auto [end, error] = std::from_chars(field.data(), last, weight, std::chars_format::general);
    if (error != std::errc() || end != last) return false;
    return std::isfinite(weight) && weight >= 0.0f && weight <= kMaxWeightPercent;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Copies the file's columns, in order, into the tables it fills; a column the file lacks leaves its
// table as it was.
void SetColumns(const WeightFile& file, std::initializer_list<WeightTable*> tables) {
    size_t column = 0;
    for (WeightTable* table : tables) {
        if (column >= file.columns.size()) return;
        *table = file.columns[column++];
    }
}

// A table whose weights add up to less than one draw unit deals shape 0 at every draw (the
// supply's rule, kept as it is); that is almost certainly a mistake in the table, so it is said.
void LogColumnsWithoutWeight(const WeightFile& file, std::string_view resourceName) {
    for (size_t column = 0; column < file.columns.size(); ++column) {
        float units = 0.0f;  // as the supply adds them up
        for (float weight : file.columns[column]) units += weight * 100.0f;
        if (units >= 1.0f) continue;
        LogLine("Weight file " + std::string(resourceName) + " column " + std::to_string(column + 1) +
                " has no weight at all: every piece dealt from it is shape 0");
    }
}

}  // namespace

LoadResult<WeightFile> ParseWeightFile(std::string_view text, std::string_view resourceName,
                                       int columnCount) {
    WeightFile file;
    file.columns.assign(static_cast<size_t>(std::max(columnCount, 0)), WeightTable{});
    const std::vector<std::string_view> lines = Split(text, '\n');
    for (size_t lineIndex = 1; lineIndex < lines.size(); ++lineIndex) {
        const std::vector<std::string_view> fields = Split(lines[lineIndex], ',');
        if (fields.size() < 2) continue;  // no weight on this line: an empty or label-only line
        const int textLine = static_cast<int>(lineIndex) + 1;
        if (lineIndex > static_cast<size_t>(kMaxShapeCount)) {
            return LogContentError({std::string(resourceName), textLine,
                                    "more than " + std::to_string(kMaxShapeCount) + " shape lines"});
        }
        const size_t shapeId = lineIndex - 1;
        for (size_t field = 1; field < fields.size() && field <= file.columns.size(); ++field) {
            float weight = 0.0f;
            if (!ReadWeight(fields[field], weight)) {
                return LogContentError({std::string(resourceName), textLine,
                                        "field " + std::to_string(field) + " \"" +
                                            std::string(TrimBlanks(fields[field])) +
                                            "\" is not a weight from 0 to 100"});
            }
            file.columns[field - 1][shapeId] = weight;
        }
        file.shapeLineCount = static_cast<int>(lineIndex);
    }
    LogColumnsWithoutWeight(file, resourceName);
    return file;
}

void PieceWeightTables::SetChallengerColumns(const WeightFile& file) {
    SetColumns(file, {&Percent0_15, &Percent15_50, &PercentLv13, &PercentLv48, &PercentLv66, &PercentLv71,
                      &PercentLv97});
}

void PieceWeightTables::SetClassicColumns(const WeightFile& file) {
    SetColumns(file, {&Percent0, &Percent200, &Percent300, &Percent700, &Percent800, &Percent1000,
                      &Percent1100, &Percent1200, &Percent2000, &Percent3000});
}

const WeightTable& PieceWeightTables::ForChallengeLevel(int level) const {
    switch (level) {
        case 13:
            return PercentLv13;
        case 48:
            return PercentLv48;
        case 66:
            return PercentLv66;
        case 71:
            return PercentLv71;
        case 97:
            return PercentLv97;
        default:
            return level < 16 ? Percent0_15 : Percent15_50;
    }
}

const WeightTable& PieceWeightTables::ForClassicBand(int band) const {
    const std::array<const WeightTable*, kClassicWeightColumns> bands = {
        &Percent0,    &Percent200,  &Percent300,  &Percent700,  &Percent800,
        &Percent1000, &Percent1100, &Percent1200, &Percent2000, &Percent3000};
    const int clamped = std::clamp(band, 0, kClassicWeightColumns - 1);
    return *bands[static_cast<size_t>(clamped)];
}

int ClassicScoreBand(int score) {
    int band = 0;
    for (size_t k = 0; k < kClassicBandThresholds.size(); ++k) {
        if (score > kClassicBandThresholds[k]) band = static_cast<int>(k) + 1;
    }
    return band;
}

LoadResult<WeightFile> LoadWeightFile(const Resources& resources, std::string_view name, int columnCount) {
    const auto text = resources.ReadText(name);
    if (!text) return LogContentError({std::string(name), 0, "missing or unreadable"});
    return ParseWeightFile(*text, name, columnCount);
}

}  // namespace tess
