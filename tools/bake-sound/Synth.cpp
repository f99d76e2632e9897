#include "tools/bake-sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace bake {
namespace {

constexpr double tau = 2 * std::numbers::pi;

double Frequency(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12);
}

/// A small deterministic generator, so that a score always bakes to the same bytes.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed * 2654435761u + 1) {}
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state / 2147483648.0 - 1;
    }

private:
    std::uint32_t state;
};

/// Attack, decay to the sustain level while held, then release from wherever the level is.
double Envelope(const Instrument& in, double t, double held) {
    const auto level = [&](double time) {
        if (time < in.attack) return time / in.attack;
        const double d = (time - in.attack) / in.decay;
        return in.sustain + (1 - in.sustain) * std::exp(-3 * d);  // a soft, exponential fall
    };
    if (t < held) return level(t);
    const double r = (t - held) / in.release;
    return r >= 1 ? 0 : level(held) * (1 - r) * (1 - r);
}

/// Renders one pitch of one note, starting at sample 0 of `out`, into a mono buffer.
void RenderPitch(const Instrument& in, int pitch, double held, double velocity, int rate, std::uint32_t seed,
                 std::vector<float>& out) {
    const std::size_t frames = std::min(out.size(), std::size_t((held + in.release) * rate) + 1);
    Noise noise(seed);
    double phase = 0, low = 0;
    const double base = Frequency(pitch);

    // A plucked string: a delay line of one period, filled with noise, that averages itself down.
    std::vector<double> string;
    std::size_t head = 0;
    if (in.wave == Waveform::Pluck) {
        string.resize(std::max<std::size_t>(2, std::size_t(std::lround(rate / base))));
        for (double& s : string) s = noise.Next();
        // A gentle low-pass of the first burst, so the pluck is warm rather than scratchy.
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t i = 1; i < string.size(); ++i) string[i] = 0.5 * (string[i] + string[i - 1]);
        }
    }
    const double lowpass = 1 - std::exp(-tau * std::min(base, rate * 0.45) / rate);  // noise colour

    for (std::size_t i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        double bend = 0;
        if (in.bend != 0 && t < in.bendTime) bend = in.bend * (1 - t / in.bendTime) * (1 - t / in.bendTime);
        const double frequency = base * std::pow(2.0, bend / 12);
        phase += frequency / rate;
        phase -= std::floor(phase);
        double value = 0;
        switch (in.wave) {
            case Waveform::Sine: value = std::sin(tau * phase); break;
            case Waveform::Triangle: value = 1 - 4 * std::abs(phase - 0.5); break;
            case Waveform::Square:
                value = std::tanh(in.softness * std::sin(tau * phase)) / std::tanh(in.softness);
                break;
            case Waveform::Noise:
                low += lowpass * (noise.Next() - low);
                value = low * std::min(3.0, 1 / std::sqrt(lowpass));  // keep darker noise as loud
                break;
            case Waveform::Pluck: {
                const std::size_t next = (head + 1) % string.size();
                value = string[head];
                // Averaging neighbours takes the highs out first, as in a real string; a slight loss
                // on every pass lets even undamped strings fade.
                string[head] = 0.998 * ((1 - in.damping) * value + in.damping * 0.5 * (value + string[next]));
                head = next;
                break;
            }
        }
        out[i] += float(value * Envelope(in, t, held) * velocity);
    }
}

/// Takes out any constant offset, which would make a click where the clip starts and stops.
void BlockDc(std::vector<float>& mono) {
    double previousIn = 0, previousOut = 0;
    for (float& s : mono) {
        const double y = s - previousIn + 0.9995 * previousOut;
        previousIn = s;
        previousOut = y;
        s = float(y);
    }
}

}  // namespace

Audio Render(const Score& score, int rate) {
    const double secondsPerBeat = 60 / score.tempo;
    const std::size_t body = std::max<std::size_t>(1, std::size_t(std::lround(score.Seconds() * rate)));
    double longestRelease = 0;
    for (const Instrument& in : score.instruments) longestRelease = std::max(longestRelease, in.release);
    const std::size_t total = body + std::size_t((longestRelease + 0.01) * rate) + 1;

    Audio audio{.rate = rate, .channels = score.channels};
    std::vector<std::vector<float>> channels(score.channels, std::vector<float>(total, 0.f));
    std::uint32_t seed = 1;
    for (const Voice& voice : score.voices) {
        const Instrument& in = score.instruments[voice.instrument];
        std::vector<float> mono(total, 0.f);
        for (const Note& note : voice.notes) {
            const std::size_t start = std::size_t(std::lround(note.start * secondsPerBeat * rate));
            if (start >= total) continue;
            std::vector<float> sound(total - start, 0.f);
            const double held = note.length * secondsPerBeat * in.gate;
            for (const int pitch : note.pitches)
                RenderPitch(in, pitch, held, note.velocity, rate, seed++, sound);
            for (std::size_t i = 0; i < sound.size(); ++i) mono[start + i] += sound[i];
        }
        // Equal-power pan; a mono clip takes the voice at its own volume.
        const double angle = (voice.pan + 1) * std::numbers::pi / 4;
        const double gains[2] = {score.channels == 1 ? 1.0 : std::cos(angle) * std::numbers::sqrt2,
                                 std::sin(angle) * std::numbers::sqrt2};
        for (int c = 0; c < score.channels; ++c) {
            const float gain = float(gains[c] * voice.volume * score.volume);
            for (std::size_t i = 0; i < total; ++i) channels[c][i] += mono[i] * gain;
        }
    }

    std::size_t frames = total;
    for (std::vector<float>& channel : channels) {
        BlockDc(channel);
        if (score.loop) {
            // What rings on past the end belongs over the start of the next pass.
            for (std::size_t i = body; i < total; ++i) channel[i % body] += channel[i];
            channel.resize(body);
        }
    }
    if (score.loop) {
        frames = body;
    } else {
        // End where the sound has died away, with a short fade so the last sample is silence.
        std::size_t last = 0;
        for (const std::vector<float>& channel : channels) {
            for (std::size_t i = 0; i < total; ++i) {
                if (std::abs(channel[i]) > 1e-4f) last = std::max(last, i);
            }
        }
        const std::size_t fade = std::size_t(0.005 * rate);
        frames = std::min(total, last + fade);
        for (std::vector<float>& channel : channels) {
            channel.resize(frames);
            for (std::size_t i = 0; i < std::min(fade, frames); ++i)
                channel[frames - 1 - i] *= float(i) / fade;
        }
    }

    // Scale down rather than clip, if the voices add up to more than full scale.
    float peak = 0;
    for (const std::vector<float>& channel : channels) {
        for (const float s : channel) peak = std::max(peak, std::abs(s));
    }
    const float gain = peak > 0.98f ? 0.98f / peak : 1.f;
    audio.samples.resize(frames * score.channels);
    for (std::size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < score.channels; ++c)
            audio.samples[i * score.channels + c] = channels[c][i] * gain;
    }
    return audio;
}

}  // namespace bake
