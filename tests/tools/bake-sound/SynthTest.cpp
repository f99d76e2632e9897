/*
 * Checks the path from score text to sound: ParsePitch and ParseScore turn text into timed notes,
 * and Render turns the score into samples. Parsing is checked by exact numbers and error texts.
 * Rendered sound is checked by properties such as length, silence at the ends, balance and offset,
 * so these tests compare no stored recording.
 */
#include <cmath>
#include <numeric>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/bake-sound/Synth.h"

namespace bake {
namespace {

using testing::HasSubstr;

double Mean(const std::vector<float>& s) {
    return std::accumulate(s.begin(), s.end(), 0.0) / s.size();
}

// Compares neighbouring samples, so it suits one channel only: in stereo, neighbours belong to
// different channels. Fewer than two samples give 0.
float LargestStep(const std::vector<float>& s) {
    float step = 0;
    for (std::size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
    return step;
}

TEST(SynthTest, ParsesPitchesLengthsAndChords) {
    // Pitches are semitone numbers with C4 = 60. F#5 is 72 + 6 = 78, and Bb3 is one below B3, 59 -
    // 1 = 58. A letter outside the scale or a missing octave gives no value.
    EXPECT_EQ(ParsePitch("A4"), 69);
    EXPECT_EQ(ParsePitch("C4"), 60);
    EXPECT_EQ(ParsePitch("F#5"), 78);
    EXPECT_EQ(ParsePitch("Bb3"), 58);
    EXPECT_EQ(ParsePitch("H4"), std::nullopt);
    EXPECT_EQ(ParsePitch("C"), std::nullopt);

    const Score score = ParseScore(R"(tempo 60
instrument keys triangle
voice keys
C4/4 D4/8. E4 | r/2 C4+E4+G4/1@0.5  # a comment; the sharp below is a note
F#4/4
)",
                                   "Song.score");
    // Lengths are in beats, a quarter being 1. The dotted eighth is 0.5 * 1.5 = 0.75 beats. The
    // notes start at 0, 1, 1.75, 2.5 (the rest), 4.5 (the chord) and 8.5, and the last lasts one
    // beat, which ends the score at 9.5. The bar sign adds no note.
    const std::vector<Note>& notes = score.voices.at(0).notes;
    ASSERT_EQ(notes.size(), 6u);
    EXPECT_EQ(notes[5].pitches, std::vector<int>{66});
    EXPECT_DOUBLE_EQ(notes[1].length, 0.75);
    EXPECT_DOUBLE_EQ(notes[2].length, 0.75);  // a length carries over to the next note
    EXPECT_TRUE(notes[3].pitches.empty());
    EXPECT_EQ(notes[4].pitches, (std::vector<int>{60, 64, 67}));
    EXPECT_DOUBLE_EQ(notes[4].velocity, 0.5);
    EXPECT_DOUBLE_EQ(notes[4].start, 4.5);
    EXPECT_DOUBLE_EQ(score.Seconds(), 9.5);  // 9.5 beats at 60 a minute
}

TEST(SynthTest, FaultsNameTheFileAndLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"tempo 120\ninstrument a organ", "S.score:2: unknown waveform 'organ'"},
        {"instrument a sine\nvoice b", "S.score:2: no instrument named 'b'"},
        {"instrument a sine\nvoice a\nC4/4 X9/4", "S.score:3: 'X9/4' is not a note"},
        {"instrument a sine\nvoice a\nC4/3", "S.score:3: 'C4/3': a length is"},
        {"instrument a sine attack\nvoice a\nC4", "S.score:1: 'attack' needs a value"},
        {"instrument a sine sustain 2\nvoice a\nC4", "S.score:1: sustain must lie between 0 and 1"},
        {"C4/4", "S.score:1: notes before the first 'voice' line"},
        {"tempo fast", "S.score:1: tempo must be a number"},
        {"instrument a sine\nvoice a\n\nreverb 3", "S.score:4: unknown line 'reverb'"},
    };
    for (const auto& c : cases) {
        try {
            ParseScore(c.text, "S.score");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ScoreError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

TEST(SynthTest, AClipLastsItsNotesAndReleaseAndEndsInSilence) {
    const Score score = ParseScore(R"(tempo 120
stereo
instrument tone square attack 0.01 decay 0.1 sustain 0.5 release 0.2
voice tone pan 0.5
A4/4
)",
                                   "Tone.score");
    const Audio audio = Render(score);
    EXPECT_EQ(audio.channels, 2);
    EXPECT_EQ(audio.rate, 44100);
    // A quarter at 120 is 0.5 s; the release rings 0.2 s more.
    EXPECT_NEAR(audio.Frames() / 44100.0, 0.7, 0.02);
    // The attack rises from silence, so the very first sample is exactly zero.
    EXPECT_EQ(audio.samples.front(), 0.f);
    EXPECT_NEAR(audio.samples.back(), 0.f, 1e-3);
    EXPECT_NEAR(Mean(audio.samples), 0, 0.01);

    // Panned right: the right channel is the louder.
    double left = 0, right = 0;
    // Samples alternate between the channels: frame i has its left sample at 2 * i and its right
    // one just after.
    for (std::size_t i = 0; i < audio.Frames(); ++i) {
        left += std::abs(audio.samples[2 * i]);
        right += std::abs(audio.samples[2 * i + 1]);
    }
    EXPECT_GT(right, left * 1.5);
}

// A looping clip is exactly its score's length, and what rings past the end is laid over the start,
// so playing it twice shows no step at the seam and no constant offset.
TEST(SynthTest, ALoopJoinsItsEndToItsStart) {
    // The three voices are equally long: two halves or eight eighths make 4 beats, 2 seconds at
    // 120. The releases of the last pad chord and string note run past that end, so there is
    // something to lay over the start.
    const Score score = ParseScore(R"(tempo 120
loop
instrument pad sine attack 0.05 decay 0.3 sustain 0.6 release 0.4
instrument string pluck release 0.3
instrument hat noise attack 0.001 decay 0.03 sustain 0 release 0.02
voice pad volume 0.6
C4+G4/2 A3+E4/2
voice string volume 0.5
E5/8 G5 C6 G5 E5 G5 C6 B5/8
voice hat volume 0.3
C8/8 r C8 r C8 r C8 r/8
)",
                                   "Loop.score");
    const Audio audio = Render(score);
    EXPECT_EQ(audio.Frames(), 2u * 44100);  // two seconds, no tail
    std::vector<float> twice = audio.samples;
    twice.insert(twice.end(), audio.samples.begin(), audio.samples.end());
    // Index of the first sample of the second copy; the one before it is the last sample of the
    // clip.
    const std::size_t seam = audio.samples.size();
    const std::vector<float> around(twice.begin() + seam - 64, twice.begin() + seam + 64);
    // The step across the seam is no larger than the steps the sound takes anyway.
    EXPECT_LE(std::abs(twice[seam] - twice[seam - 1]), LargestStep(audio.samples) + 1e-6);
    // A fixed limit as well, because the noise voice can raise the largest step and so loosen the
    // check above.
    EXPECT_LT(std::abs(twice[seam] - twice[seam - 1]), 0.05f);
    EXPECT_NEAR(Mean(audio.samples), 0, 0.005);
}

}  // namespace
}  // namespace bake
