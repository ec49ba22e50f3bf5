#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/file_preferences.h"
#include "save/save_storage.h"

namespace {

// A Classic game in full swing: every list at its full size, every tray slot holding a shape.
tess::DataSaveModule FullClassicRecord() {
    tess::DataSaveModule record;
    record.HighScore = 987654;
    record.CurrentScore = 123456;
    record.CountOpenApp = 321;
    record.board.emplace();
    record.boardColor.emplace();
    for (int cell = 0; cell < tess::DataSaveModule::BoardCells; ++cell) {
        record.board->push_back(cell % 2);
        record.boardColor->push_back(cell % 7);
    }
    record.startIds =
        std::vector<tess::TrayShape>(3, tess::TrayShape(tess::DataSaveModule::TrayShapeCells, 1));
    record.startBlockColor = std::vector<std::int32_t>{1, 2, 3};
    record.startBlockVisible = std::vector<std::int32_t>{1, 1, 1};
    record.IndexCrossAds = std::vector<std::int32_t>{-1, -1, -1};
    return record;
}

// A real file in a temporary folder, so that the flush reaches the disk.
void SaveWithFlush(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessellia-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        tess::FilePreferences preferences(pattern);
        preferences.SetInt("ratePopupActive", 3);
        tess::DataSaveModule record = FullClassicRecord();
        // Each save is timed too: the median hides the slow flushes that a player would feel.
        std::vector<double> milliseconds;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            ++record.CurrentScore;
            if (!tess::SaveRecord(preferences, record)) state.SkipWithError("save failed");
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        if (!milliseconds.empty()) {
            std::sort(milliseconds.begin(), milliseconds.end());
            state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
            state.counters["max_ms"] = milliseconds.back();
        }
    }
    std::filesystem::remove_all(pattern);
}
BENCHMARK(SaveWithFlush)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The same save without the disk: what the record costs to serialise and encode.
void EncodeOnly(benchmark::State& state) {
    tess::DataSaveModule record = FullClassicRecord();
    for (auto _ : state) {
        ++record.CurrentScore;
        benchmark::DoNotOptimize(tess::EncodeSaveRecord(record));
    }
}
BENCHMARK(EncodeOnly)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
