/*
 * Turns the text of a score into the Score structure that the synthesiser renders. The text is
 * read line by line, and the first fault ends the parse with a ScoreError. Order matters: an
 * instrument must stand above the voices that use it, and notes go to the latest voice line above
 * them. Times are kept in beats, and the position in a voice is the sum of the lengths before it.
 * Tempo comes in only when Score::Seconds converts the total or the synthesiser places the notes.
 */
#include "tools/bake-sound/Score.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

#include <fmt/format.h>

namespace bake {
namespace {

/// The words of a line up to its comment: a word that starts with "#" begins it, so that a sharp
/// inside a note ("C#5") stays part of the note.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        if (word.front() == '#') break;
        words.push_back(word);
    }
    return words;
}

// Holds the file name and the current line for error messages. The line count is not reset, so one
// Parser serves one text.
class Parser {
public:
    Parser(const std::string& file) : file(file) {}

    // Never returns, so callers go on after a check as if the value were good.
    [[noreturn]] void Fail(const std::string& reason) const {
        throw ScoreError(fmt::format("{}:{}: {}", file, line, reason));
    }

    double Number(std::string_view word, double min, double max, std::string_view what) const {
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The number must fill the whole word, so "1.5x" is refused. from_chars ignores the
        // locale, which keeps the decimal sign a point, and it takes no leading "+".
        if (error != std::errc() || end != word.data() + word.size()) {
            Fail(fmt::format("{} must be a number, not '{}'", what, word));
        }
        // Both bounds are allowed values.
        if (value < min || value > max) Fail(fmt::format("{} must lie between {} and {}", what, min, max));
        return value;
    }

    /// Reads "key value" pairs after the first `skip` words.
    template <typename Apply>
    void Options(const std::vector<std::string>& words, std::size_t skip, Apply&& apply) const {
        // Words are taken in pairs, so an odd word at the end is a key without a value. `apply`
        // returns false for a key it does not know.
        for (std::size_t i = skip; i < words.size(); i += 2) {
            if (i + 1 >= words.size()) Fail(fmt::format("'{}' needs a value", words[i]));
            if (!apply(words[i], words[i + 1])) Fail(fmt::format("unknown option '{}'", words[i]));
        }
    }

    Instrument ParseInstrument(const std::vector<std::string>& words) const {
        if (words.size() < 3) Fail("usage: instrument NAME WAVE [option value]...");
        // Options that the line leaves out keep the defaults of Instrument.
        Instrument in{.name = words[1]};
        static const std::vector<std::pair<std::string_view, Waveform>> waves = {
            {"sine", Waveform::Sine},
            {"triangle", Waveform::Triangle},
            {"square", Waveform::Square},
            {"noise", Waveform::Noise},
            {"pluck", Waveform::Pluck}};
        const auto wave =
            std::find_if(waves.begin(), waves.end(), [&](auto& w) { return w.first == words[2]; });
        if (wave == waves.end()) {
            Fail(fmt::format("unknown waveform '{}' (sine, triangle, square, noise, pluck)", words[2]));
        }
        in.wave = wave->second;
        Options(words, 3, [&](const std::string& key, const std::string& value) {
            // The synthesiser divides by attack, decay, release and bendtime, so their lower limit
            // is 0.001 rather than 0. It also divides by tanh(softness), which the minimum of 1
            // keeps away from zero.
            if (key == "attack")
                in.attack = Number(value, 0.001, 10, key);
            else if (key == "decay")
                in.decay = Number(value, 0.001, 10, key);
            else if (key == "sustain")
                in.sustain = Number(value, 0, 1, key);
            else if (key == "release")
                in.release = Number(value, 0.001, 10, key);
            else if (key == "bend")
                in.bend = Number(value, -48, 48, key);
            else if (key == "bendtime")
                in.bendTime = Number(value, 0.001, 10, key);
            else if (key == "softness")
                in.softness = Number(value, 1, 50, key);
            else if (key == "damping")
                in.damping = Number(value, 0, 1, key);
            else if (key == "gate")
                in.gate = Number(value, 0.05, 1, key);
            else
                return false;
            return true;
        });
        return in;
    }

    /// Reads one note word: PITCH[+PITCH...][/N[.|t]][@velocity], or r for a rest.
    Note ParseNote(std::string_view word, double& length) const {
        Note note{.line = line};
        std::string_view rest = word;
        if (const std::size_t at = rest.find('@'); at != std::string_view::npos) {
            note.velocity = Number(rest.substr(at + 1), 0, 1, "a velocity");
            rest = rest.substr(0, at);
        }
        if (const std::size_t slash = rest.find('/'); slash != std::string_view::npos) {
            std::string_view size = rest.substr(slash + 1);
            // A dot makes the note half as long again; "t" makes a triplet, so "/8t" lasts 4 / 8 *
            // 2 / 3 = 1/3 beat and three of them fill a quarter note.
            double factor = 1;
            if (size.ends_with('.'))
                factor = 1.5, size.remove_suffix(1);
            else if (size.ends_with('t'))
                factor = 2.0 / 3, size.remove_suffix(1);
            int division = 0;
            const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), division);
            // A power of two shares no bit with the number below it: 8 & 7 is 0, while 12 & 11 is
            // 8, so "/12" is refused.
            if (error != std::errc() || end != size.data() + size.size() || division <= 0 || division > 64 ||
                (division & (division - 1)) != 0) {
                Fail(fmt::format("'{}': a length is /1, /2, /4 ... /64, with an optional . or t", word));
            }
            // Written back to the caller, so following notes without a "/" keep this length, dot
            // or triplet included.
            length = 4.0 / division * factor;
            rest = rest.substr(0, slash);
        }
        note.length = length;
        // A rest has no pitches but keeps its length, so it still moves the voice on.
        if (rest == "r") return note;
        // `<=` lets the empty piece after a trailing "+" reach ParsePitch, so "C4+" is an error
        // instead of passing as "C4".
        for (std::size_t start = 0; start <= rest.size();) {
            // Without another "+", find returns npos, and min turns that into the end of the word.
            const std::size_t plus = std::min(rest.find('+', start), rest.size());
            const std::optional<int> pitch = ParsePitch(rest.substr(start, plus - start));
            if (!pitch)
                Fail(fmt::format("'{}' is not a note: write a pitch such as C4, F#5 or Bb3, or r", word));
            note.pitches.push_back(*pitch);
            start = plus + 1;
        }
        return note;
    }

    Score Parse(std::string_view text) {
        Score score;
        std::istringstream in{std::string(text)};
        Voice* voice = nullptr;
        // The beat where the next note starts and the length it takes if it names none; 1 is a
        // quarter note.
        double at = 0, length = 1;
        for (std::string raw; std::getline(in, raw);) {
            ++line;
            const std::vector<std::string> words = Words(raw);
            if (words.empty()) continue;
            const std::string& key = words[0];
            // Returns a copy of the only value; more or fewer words are an error.
            const auto single = [&] {
                if (words.size() != 2) Fail(fmt::format("usage: {} VALUE", key));
                return words[1];
            };
            if (key == "tempo") {
                score.tempo = Number(single(), 20, 400, key);
            } else if (key == "volume") {
                score.volume = Number(single(), 0, 1, key);
            } else if (key == "length") {
                // Takes precedence over the length of the voices in Score::Beats.
                score.length = Number(single(), 0.01, 10000, key);
            } else if (key == "mono" || key == "stereo") {
                if (words.size() != 1) Fail(fmt::format("'{}' takes no value", key));
                score.channels = key == "mono" ? 1 : 2;
            } else if (key == "loop") {
                if (words.size() != 1) Fail("'loop' takes no value");
                score.loop = true;
            } else if (key == "instrument") {
                Instrument instrument = ParseInstrument(words);
                // Voices find their instrument by name, so a name may be defined only once.
                for (const Instrument& other : score.instruments) {
                    if (other.name == instrument.name)
                        Fail(fmt::format("instrument '{}' defined twice", other.name));
                }
                score.instruments.push_back(std::move(instrument));
            } else if (key == "voice") {
                if (words.size() < 2) Fail("usage: voice INSTRUMENT [volume V] [pan P]");
                const auto found = std::find_if(score.instruments.begin(), score.instruments.end(),
                                                [&](const Instrument& i) { return i.name == words[1]; });
                if (found == score.instruments.end()) Fail(fmt::format("no instrument named '{}'", words[1]));
                Voice& added = score.voices.emplace_back();
                // Stored as an index because later instrument lines can move the elements of the
                // vector.
                added.instrument = found - score.instruments.begin();
                added.line = line;
                Options(words, 2, [&](const std::string& option, const std::string& value) {
                    if (option == "volume")
                        added.volume = Number(value, 0, 1, option);
                    else if (option == "pan")
                        added.pan = Number(value, -1, 1, option);
                    else
                        return false;
                    return true;
                });
                // Growing `voices` may move the older ones, so the pointer is set anew after each
                // emplace_back and used only for the newest voice.
                voice = &added;
                // Each voice starts again at beat 0, which is what makes voices sound together.
                at = 0;
                length = 1;
            } else if ((key[0] >= 'A' && key[0] <= 'G') || key == "r" || key.starts_with("r/") ||
                       key.starts_with("r@") || key == "|") {
                if (!voice) Fail("notes before the first 'voice' line");
                // `at` and `length` carry over from line to line, so a voice may spread over
                // several lines of notes.
                for (const std::string& word : words) {
                    if (word == "|") continue;  // bar lines are for the reader
                    Note note = ParseNote(word, length);
                    note.start = at;
                    at += note.length;
                    voice->notes.push_back(std::move(note));
                }
            } else {
                Fail(fmt::format("unknown line '{}'", key));
            }
        }
        // These two faults belong to the whole text, so they are thrown without a line number.
        if (score.voices.empty()) throw ScoreError(fmt::format("{}: the score has no voice", file));
        if (score.Beats() <= 0) throw ScoreError(fmt::format("{}: the score has no notes", file));
        return score;
    }

private:
    // A reference, so the string must outlive the parser.
    const std::string& file;
    // Raised before a line is parsed, so the first line is 1.
    int line = 0;
};

}  // namespace

double Score::Beats() const {
    // A given length wins even if the notes end earlier or later. Otherwise the note that ends
    // last decides: voices of 3 and 4 beats give 4, which is 2 seconds at tempo 120.
    if (length) return *length;
    double beats = 0;
    for (const Voice& voice : voices) {
        for (const Note& note : voice.notes) beats = std::max(beats, note.start + note.length);
    }
    return beats;
}

// Adds the semitone within the octave to the octave's start. F#5 is (5 + 1) * 12 + 6 = 78 and Bb3
// is (3 + 1) * 12 + 10 = 58. An accidental may cross the octave: Cb4 is 59, the same as B3.
std::optional<int> ParsePitch(std::string_view name) {
    static constexpr int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    // At least two characters are needed, which also makes the look at name[1] below valid.
    // Lower-case letters are refused.
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = steps[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#')
        ++semitone, ++i;
    else if (name[i] == 'b')
        --semitone, ++i;
    int octave = 0;
    const auto [end, error] = std::from_chars(name.data() + i, name.data() + name.size(), octave);
    // The octave must be present and end the name, so "C#" and "C4x" are both refused.
    if (i >= name.size() || error != std::errc() || end != name.data() + name.size() || octave < 0 ||
        octave > 9) {
        return std::nullopt;
    }
    // MIDI puts C4 at 60, hence the octave plus one.
    return (octave + 1) * 12 + semitone;
}

Score ParseScore(std::string_view text, const std::string& file) {
    return Parser(file).Parse(text);
}

}  // namespace bake
