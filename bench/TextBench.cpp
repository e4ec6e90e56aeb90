#include <benchmark/benchmark.h>

#include "platform/core/Runtime.h"
#include "platform/text/GlyphRun.h"
#include "platform/text/TextLayout.h"

namespace platform {
namespace {

/// A party's names on one line of a member list, as typed in the home room: plain, and with the emoji that a phone's
/// keyboard offers.
constexpr const char* PLAIN_NAMES = "たろう はなこ ミョルネ ぴるけ Kuma 毛むくじゃら ゆうしゃ Lv99";
constexpr const char* EMOJI_NAMES =
    "🇯🇵たろう 👍🏽 👨‍👩‍👧 くま🧸🥲 🫠 1️⃣ 😀 ゆうしゃ";
/// Names in the scripts that have typefaces of their own, shaped: right to left, Indic, Thai with its marks.
constexpr const char* SCRIPT_NAMES = "たろうעברית اردو हिन्दी தமிழ் ไทย่ ქართული ខ្មែរ ゆうしゃ";

/// Breaking the line into its box and placing each character, with every typeface already open and every character
/// already looked up, as on any screen after its first.
void layOutNames(benchmark::State& state, const char* names) {
    Runtime runtime;
    const FontPtr font = FontRegistry::current().resolve("");
    const TextFormat format{"", 10};
    TextLayout(names, font, format, 300);
    for ([[maybe_unused]] auto iteration : state) {
        const TextLayout layout(names, font, format, 300);
        benchmark::DoNotOptimize(layout.chars().data());
    }
}
BENCHMARK_CAPTURE(layOutNames, plain, PLAIN_NAMES)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(layOutNames, emoji, EMOJI_NAMES)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(layOutNames, scripts, SCRIPT_NAMES)->Unit(benchmark::kMicrosecond);

/// Gathering the line's glyphs at twice the logical size, every one of them already rasterised.
void gatherNameGlyphs(benchmark::State& state, const char* names) {
    Runtime runtime;
    const TextLayout layout(names, FontRegistry::current().resolve(""), {"", 10}, 300);
    GlyphRun(layout, {2, 2}, 0xFFFFFF);
    for ([[maybe_unused]] auto iteration : state) {
        const GlyphRun run(layout, {2, 2}, 0xFFFFFF);
        benchmark::DoNotOptimize(run.facets().data());
    }
}
BENCHMARK_CAPTURE(gatherNameGlyphs, plain, PLAIN_NAMES)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(gatherNameGlyphs, emoji, EMOJI_NAMES)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(gatherNameGlyphs, scripts, SCRIPT_NAMES)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace platform
