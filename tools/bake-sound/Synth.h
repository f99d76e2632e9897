#pragma once
// Turns a score into samples: each note is an oscillator (or a plucked string) shaped by its
// instrument's envelope, mixed per voice with volume and pan. A looping score folds the sound that
// rings past its end back over its start, so the clip joins itself without a step.

#include <vector>

#include "tools/bake-sound/Score.h"

namespace bake {

struct Audio {
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples;  // interleaved, -1 to 1

    std::size_t Frames() const { return samples.size() / channels; }
};

Audio Render(const Score& score, int rate = 44100);

}  // namespace bake
