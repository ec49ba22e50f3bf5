// The game synthesises every clip when it starts; this keeps that well under a frame budget
// of start-up time (all clips together are meant to stay far below 100 ms).
#include <benchmark/benchmark.h>

#include "engine/resources.h"
#include "platform/sound_recipe.h"
#include "platform/sound_synth.h"

namespace {

void BM_LoadSoundRecipes(benchmark::State& state) {
    const tess::Resources resources;
    for (auto _ : state) benchmark::DoNotOptimize(tess::LoadSoundRecipes(resources));
}
BENCHMARK(BM_LoadSoundRecipes)->Unit(benchmark::kMillisecond);

void BM_SynthesizeAllClips(benchmark::State& state) {
    const auto recipes = tess::LoadSoundRecipes(tess::Resources()).Get();
    size_t samples = 0;
    for (auto _ : state) {
        samples = 0;
        for (const auto& [name, recipe] : recipes) samples += tess::SynthesizeClip(recipe).size();
        benchmark::DoNotOptimize(samples);
    }
    state.counters["clips"] = static_cast<double>(recipes.size());
    state.counters["seconds_of_sound"] = static_cast<double>(samples) / tess::kSoundSampleRate;
}
BENCHMARK(BM_SynthesizeAllClips)->Unit(benchmark::kMillisecond);

void BM_SynthesizeMusic(benchmark::State& state) {
    const auto recipes = tess::LoadSoundRecipes(tess::Resources()).Get();
    const auto music = recipes.find("music_main");
    if (music == recipes.end()) {
        state.SkipWithError("music_main recipe missing");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(tess::SynthesizeClip(music->second));
}
BENCHMARK(BM_SynthesizeMusic)->Unit(benchmark::kMillisecond);

}  // namespace
