/*
 * Checks that looping sounds come round without a click, a gap or a jump in level, and that no
 * tune repeats the melody of another. The seam tests measure tones computed here, once straight
 * and once after a trip through MP3. The fixture tests write scores and recipes, bake one sound by
 * name or run the job that compares melodies, and look at the error or the report.
 */
#include "bake/sound/SoundStep.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "bake/BakeFixture.h"
#include "bake/sound/LoopSeam.h"

namespace bake {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// A second of a cosine on both channels, `cycles` times round, then `silence` seconds of nothing.
Audio tone(double cycles, double amplitude, double silence = 0, double quietAtEnd = 1) {
    Audio audio{.channels = 2};
    const int frames = Audio::RATE;
    for (int i = 0; i < frames; ++i) {
        // The last tenth of a second is multiplied by quietAtEnd. At 0.05 the level drops by 26
        // dB, which is the jump back up that the seam reports.
        const double fade = i > frames - Audio::RATE / 10 ? quietAtEnd : 1;
        // With whole cycles the end runs straight on into the start. With a quarter cycle left
        // over, the wave ends at its full height and the start at 0 makes a step, which is heard
        // as a click.
        const auto value = static_cast<float>(amplitude * fade * std::sin(2 * std::numbers::pi * cycles * i / frames));
        audio.samples.insert(audio.samples.end(), {value, value});
    }
    audio.samples.resize(audio.samples.size() + audio.indexAt(silence));
    return audio;
}

TEST(LoopSeamTest, NamesWhatAListenerHearsAtTheSeam) {
    const struct {
        const char* what;
        Audio audio;
        const char* fault;
    } cases[] = {
        {"whole cycles", tone(440, 0.3), ""},
        {"a quiet tone", tone(441, 0.01), ""},
        {"half a cycle short", tone(440.5, 0.3, 0, 1), ""},  // A sine turns at zero: no step.
        {"a quarter cycle short", tone(440.25, 0.3), "clicks"},
        {"silence before the seam", tone(440, 0.3, 0.1), "falls silent for 100 ms"},
        {"a fade to almost nothing", tone(440, 0.3, 0, 0.05), "level jumps by +26.0 dB"},
    };
    for (const auto& [what, audio, fault] : cases) {
        const LoopSeam seam = measureSeam(audio);
        if (*fault == 0) {
            EXPECT_THAT(seam.fault(), IsEmpty()) << what << ": " << seam.describe();
        } else {
            EXPECT_THAT(seam.fault(), HasSubstr(fault)) << what << ": " << seam.describe();
        }
    }
}

TEST(LoopSeamTest, MeasuresTheDecodedMp3AsTheGamePlaysIt) {
    const Audio audio = tone(440, 0.3);
    const Audio decoded = decodeMp3(audio.encodeMp3());
    ASSERT_EQ(decoded.samples.size(), audio.samples.size());  // Without the encoder's padding.
    const LoopSeam seam = measureSeam(decoded);
    // The effective level of a sine is its height divided by the root of 2, here about 0.212. The
    // margins allow for what the encoding changes.
    EXPECT_NEAR(seam.rms, 0.3 / std::sqrt(2), 0.015);
    EXPECT_NEAR(seam.peak, 0.3, 0.03);
    EXPECT_THAT(seam.fault(), IsEmpty()) << seam.describe();
}

class SoundStepTest : public BakeFixture {
protected:
    std::string bakeError(const std::string& name) const {
        return errorOf([&](JobContext& job) { bakeSound(job, name); });
    }
};

TEST_F(SoundStepTest, ALoopingScoreComesRoundWithoutAGap) {
    // At 240 quarters a minute a bar of 4/4 lasts one second. The line "R:loop" makes a score a
    // loop; se_once is given a head without it, so its closing bar of rest is allowed. The two
    // bars of rest in se_rests are not, and se_short has 4 and 3 quarters, one too few for two
    // bars.
    const std::string head = "X:1\nT:t\nR:loop\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n%%MIDI program 48\n";
    put("sound/jingles/se_clean.abc", head + "\"C\"c e g e | \"G\"d f g B | \"C\"c e g e | \"G\"d B G B |]\n");
    put("sound/jingles/se_rests.abc", head + "c e g e | d f g B | z4 | z4 |]\n");
    put("sound/jingles/se_short.abc", head + "\"C\"c e g e | \"G\"d f g |]\n");
    put("sound/jingles/se_once.abc", head.substr(0, head.find("R:")) + "M:4/4\nL:1/4\nQ:1/4=240\nK:C\nc e g2 z4 |]\n");

    EXPECT_EQ(bakeError("se_clean"), "no error");
    EXPECT_EQ(bakeError("se_once"), "no error");  // It rings out, and its end is no seam.
    EXPECT_THAT(bakeError("se_rests"), HasSubstr("sound/jingles/se_rests.abc: the loop falls silent for"));
    EXPECT_THAT(bakeError("se_short"), HasSubstr("the loop is 7 quarters long, which is no whole number of bars"));
}

TEST_F(SoundStepTest, ALoopingRecipeIsCheckedLikeAScore) {
    put("sound/ui.sfx",
        "se_hum loop 0.5 level 0.5\n  sine 220 for 1 attack 0.5\n"
        "se_beeps loop 1 level 0.5\n  square C5 for 0.2\n");
    EXPECT_EQ(bakeError("se_hum"), "no error");
    EXPECT_THAT(bakeError("se_beeps"), HasSubstr("sound/ui.sfx:3: the loop falls silent"));
}

TEST_F(SoundStepTest, EachTuneHasItsOwnMelody) {
    const auto compare = [](JobContext& job) {
        // The plan holds jobs besides this one; the others are passed over, so the scores are
        // compared without being baked.
        for (Job& each : planSounds(job))
            if (each.name == "melodies") each.run(job);
    };
    const std::string head = "X:1\nM:4/4\nL:1/8\nQ:1/4=120\n";
    put("sound/music/bgm_a.abc",
        head + "K:C\nV:1\n\"C\"CDEF GABc | \"G\"dcBA GFED | CEGc BGEC | DFAc BGD2 |]\nV:2\nC8 |]\n");
    // The first bar of the other, then a tune of its own: a quotation.
    put("sound/music/bgm_b.abc", head + "K:G\n\"G\"CDEF GABc | z8 | eeee dddd | g2f2 e2d2 | c8 |]\n");
    // The two tunes share 8 notes in a row, which is reported but is no fault.
    EXPECT_EQ(errorOf(compare), "no error");
    EXPECT_THAT(runJob(compare).at({true, "sound/melodies.txt"}),
                HasSubstr("bgm_b                        21 notes; closest bgm_a (8 notes in a row)"));

    // The same tune a fourth higher, in another key and with other chords, is still the same tune.
    put("sound/music/bgm_c.abc", head + "K:F\n\"F\"FGAB cdef | \"Dm\"gfed cBAG | [K:Bb]FAcf ecAF | GBdf ecG2 |]\n");
    EXPECT_EQ(errorOf(compare),
              "content/sound/music/bgm_c.abc: its melody follows sound/music/bgm_a.abc for 31 notes in a row; "
              "each tune needs its own");
}

}  // namespace
}  // namespace bake
