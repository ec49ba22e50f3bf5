// Peak memory of the game itself: the real program runs the first scene for 360 frames (six
// seconds of play at 60 frames a second) in screenshot mode, and its peak resident size is
// read when it exits. Budget: 80 MB.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace tess {
namespace {

void BM_PeakMemoryOfAScreenshotRun(benchmark::State& state) {
    const std::filesystem::path picture =
        std::filesystem::temp_directory_path() / ("tessellia-bench-" + std::to_string(getpid()) + ".png");
    double peakMegabytes = 0;
    for (auto _ : state) {
        std::vector<std::string> words{TESSELLIA_BINARY, "--screenshot", picture.string(), "--frames", "360"};
        std::vector<char*> argv;
        for (auto& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        pid_t child = 0;
        if (posix_spawn(&child, TESSELLIA_BINARY, nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("the game did not start");
            return;
        }
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game failed");
            return;
        }
        peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
    }
    std::error_code ignored;
    std::filesystem::remove(picture, ignored);
    state.counters["peak_MB"] = peakMegabytes;
}
BENCHMARK(BM_PeakMemoryOfAScreenshotRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace tess
