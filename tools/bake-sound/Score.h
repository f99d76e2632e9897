#pragma once
// A note score: the plain-text source of a sound clip. It names instruments (a waveform with an
// envelope) and voices that play notes on them; the synthesiser turns it into samples.
// The format is described in docs/assets.md.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A fault in a score; the message starts with "file:line:".
class ScoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Waveform { Sine, Triangle, Square, Noise, Pluck };

struct Instrument {
    std::string name;
    Waveform wave = Waveform::Sine;
    double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.08;  // seconds; sustain is a level
    double bend = 0, bendTime = 0.05;  // starts `bend` semitones off the pitch and glides to it
    double softness = 4;               // square: how round the edges are (higher is harder)
    double damping = 0.5;              // pluck: share of each string pass that is averaged away
    double gate = 1;                   // share of a note's length that it is held before release
};

struct Note {
    double start = 0, length = 0;  // beats (quarter notes)
    std::vector<int> pitches;      // MIDI note numbers; empty for a rest
    double velocity = 1;
    int line = 0;
};

struct Voice {
    std::size_t instrument = 0;  // index into Score::instruments
    double volume = 1, pan = 0;  // pan from -1 (left) to 1 (right)
    std::vector<Note> notes;
    int line = 0;
};

struct Score {
    double tempo = 120;  // quarter notes a minute
    double volume = 0.8;
    int channels = 1;
    bool loop = false;
    std::optional<double> length;  // beats; by default the longest voice
    std::vector<Instrument> instruments;
    std::vector<Voice> voices;

    double Beats() const;
    double Seconds() const { return Beats() * 60 / tempo; }
};

/// Parses the text of `file`. Throws ScoreError naming the file and line.
Score ParseScore(std::string_view text, const std::string& file);

/// The MIDI number of a pitch name such as "C4", "F#5" or "Bb3"; nullopt if it is not one.
std::optional<int> ParsePitch(std::string_view name);

}  // namespace bake
