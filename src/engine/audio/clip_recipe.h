#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rm {

/// How to make one sound: layers of oscillators or noise, each shaped by an envelope and a filter, played as single
/// notes or as a pattern on a beat, mixed and normalised so that the loudest sample sits at `peak`.
///
///     {"peak": 0.6, "layers": [{"wave": "sine", "frequency": 1320, "sweepTo": 1760, "duration": 0.06,
///                               "envelope": {"attack": 0.002, "decay": 0.05, "sustain": 0, "release": 0.05}}]}
///
/// A pattern is one token a step: a note ("C4", "F#3", "Bb2"), "x" for the layer's own frequency, "-" to hold the
/// note before, "." for a rest. A seamless recipe is a music loop: whatever rings past its end is folded back onto
/// its start, so that repeating it has no seam. docs/authoring.md lists every field.
struct ClipRecipe {
    enum class Wave { Sine, Square, Saw, Triangle, Noise };
    enum class FilterKind { None, LowPass, HighPass, BandPass };

    /// Linear segments up and down to the sustain level, a curved fall after the note.
    struct Envelope {
        float attack = 0.005f;
        float decay = 0;
        float sustain = 1;
        float release = 0.02f;  // The defaults are short ramps only, so that no note starts or ends with a click.
    };

    struct Filter {
        FilterKind kind = FilterKind::None;
        float cutoff = 1000;
        float resonance = 0.7071f;
    };

    /// In seconds from the clip's start, and hertz.
    struct Note {
        float start = 0;
        float duration = 0;
        float frequency = 440;
        float sweepTo = 440;
    };

    struct Layer {
        Wave wave = Wave::Sine;
        float volume = 1;
        Envelope envelope;
        Filter filter;
        std::vector<Note> notes;
    };

    static constexpr float longest = 60;

    float peak = 0.7f;
    bool seamless = false;
    float length = 0;  ///< In seconds; a seamless clip repeats after exactly this long.
    std::vector<Layer> layers;

    /// Throws an error that names `file` and the field at fault.
    static ClipRecipe Parse(std::string_view json, std::string_view file);
    /// Mono samples, every one of them within ±`peak`.
    std::vector<float> Synthesise(int sampleRate) const;
};

}  // namespace rm
