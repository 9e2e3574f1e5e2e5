#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <utility>
#include <vector>

#include "engine/audio/clip_recipe.h"

namespace rm {
namespace {

using Layer = ClipRecipe::Layer;
using Note = ClipRecipe::Note;
using Wave = ClipRecipe::Wave;

constexpr double tau = 2 * std::numbers::pi;
/// Time left for a filter to ring out after the last note, so that a loop folds that back too.
constexpr double filterRing = 0.1;
/// The last moments of a single sound fade out, in case its length cut a note short.
constexpr double endFade = 0.003;
constexpr double highestCutoff = 0.45;  // Of the sample rate: a biquad turns unstable near half of it.

/// Softens the jump of a square or saw wave at its edges, which would otherwise ring as aliased overtones.
double PolyBlep(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

double Oscillate(Wave wave, double phase, double step) {
    switch (wave) {
        case Wave::Sine: return std::sin(tau * phase);
        case Wave::Square: {
            const double naive = phase < 0.5 ? 1 : -1;
            return naive + PolyBlep(phase, step) - PolyBlep(std::fmod(phase + 0.5, 1.0), step);
        }
        case Wave::Saw: return 2 * phase - 1 - PolyBlep(phase, step);
        case Wave::Triangle: return 1 - 4 * std::abs(std::fmod(phase + 0.25, 1.0) - 0.5);  // Starts at 0, rising.
        case Wave::Noise: break;
    }
    return 0;
}

/// The same noise every time, and apart from the game's own generator, whose sequence a replay relies on.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed * 2654435761u | 1) {}
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state / 2147483648.0 - 1;
    }

private:
    std::uint32_t state;
};

double EnvelopeAt(const ClipRecipe::Envelope& envelope, double held, double t) {
    const auto rising = [&](double time) {
        if (time < envelope.attack) return time / envelope.attack;
        const double fall = envelope.decay > 0 ? std::min((time - envelope.attack) / envelope.decay, 1.0) : 1;
        return envelope.sustain + (1 - envelope.sustain) * (1 - fall) * (1 - fall);
    };
    if (t < held) return rising(t);
    if (envelope.release <= 0) return 0;
    const double left = 1 - (t - held) / envelope.release;
    return left > 0 ? rising(held) * left * left : 0;
}

/// Where one note has got to: its samples are made a stretch at a time, each carrying on from the one before.
struct Voice {
    const Note* note;
    std::size_t first;
    std::size_t count;
    double glide;
    double phase = 0;
    std::size_t done = 0;
};

/// Adds to `out`, which holds the layer's samples from `from` on, every sample of the note that falls there.
void AddNote(const Layer& layer, Voice& voice, Noise& noise, int sampleRate, std::size_t from, std::span<double> out) {
    const Note& note = *voice.note;
    for (std::size_t& i = voice.done; i < voice.count && voice.first + i < from + out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double frequency = voice.glide == 0
                                     ? note.frequency
                                     : note.frequency * std::exp(voice.glide * std::min(t / note.duration, 1.0));
        const double step = frequency / sampleRate;
        const double value = layer.wave == Wave::Noise ? noise.Next() : Oscillate(layer.wave, voice.phase, step);
        out[voice.first + i - from] += value * EnvelopeAt(layer.envelope, note.duration, t);
        voice.phase += step;
        voice.phase -= std::floor(voice.phase);
    }
}

/// A two-pole filter, flat in its pass band; the resonance sharpens the knee at the cutoff. It runs over a layer a
/// stretch at a time, remembering its last samples from one to the next.
class Filter {
public:
    Filter(const ClipRecipe::Filter& filter, int sampleRate) : kind(filter.kind) {
        using Kind = ClipRecipe::FilterKind;
        const double w = tau * std::min<double>(filter.cutoff, highestCutoff * sampleRate) / sampleRate;
        const double cosine = std::cos(w);
        const double alpha = std::sin(w) / (2 * filter.resonance);
        b0 = alpha, b1 = 0, b2 = -alpha;
        if (filter.kind == Kind::LowPass) b0 = b2 = (1 - cosine) / 2, b1 = 1 - cosine;
        if (filter.kind == Kind::HighPass) b0 = b2 = (1 + cosine) / 2, b1 = -(1 + cosine);
        a0 = 1 + alpha, a1 = -2 * cosine, a2 = 1 - alpha;
    }

    void Apply(std::span<double> samples) {
        if (kind == ClipRecipe::FilterKind::None) return;
        for (double& sample : samples) {
            const double y = (b0 * sample + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
            x2 = std::exchange(x1, sample);
            y2 = std::exchange(y1, y);
            sample = y;
        }
    }

private:
    ClipRecipe::FilterKind kind;
    double b0 = 0, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

/// Samples of a layer made at once: a music loop is made this much at a time, so that it never needs a whole
/// layer's worth beside the mix.
constexpr std::size_t stretch = 4096;

/// Adds the layer into `mix`, folding what rings past the end of a loop back onto its start.
void MixLayer(const Layer& layer, std::uint32_t seed, int sampleRate, bool seamless, std::vector<double>& mix) {
    double end = 0;
    for (const Note& note : layer.notes) {
        end = std::max<double>(end, note.start + note.duration + layer.envelope.release);
    }
    if (layer.filter.kind != ClipRecipe::FilterKind::None) end += filterRing;
    const std::size_t length = static_cast<std::size_t>(std::ceil(end * sampleRate)) + 1;
    const std::size_t frames = mix.size();
    const std::size_t reach = seamless ? length : std::min(length, frames);
    std::vector<Voice> voices;
    voices.reserve(layer.notes.size());
    for (const Note& note : layer.notes) {
        const double sounds = note.duration + layer.envelope.release;
        voices.push_back(
            {.note = &note,
             .first = static_cast<std::size_t>(std::lround(note.start * sampleRate)),
             .count = static_cast<std::size_t>(std::ceil(sounds * sampleRate)),
             .glide = note.frequency > 0 ? std::log(note.sweepTo / note.frequency) : 0});  // Noise has none.
    }
    // Noise is drawn note after note, each note's whole run before the next one's, as if the layer were made at once.
    std::vector<Noise> noises;
    if (layer.wave == Wave::Noise) {
        Noise noise(seed);
        for (const Voice& voice : voices) {
            noises.push_back(noise);
            const std::size_t drawn = voice.first < length ? std::min(voice.count, length - voice.first) : 0;
            for (std::size_t i = 0; i < drawn; ++i) noise.Next();
        }
    }
    Filter filter(layer.filter, sampleRate);
    std::vector<double> part(stretch);
    Noise unused(seed);
    for (std::size_t from = 0; from < length; from += stretch) {
        const std::span<double> out(part.data(), std::min(stretch, length - from));
        std::ranges::fill(out, 0.0);
        for (std::size_t index = 0; index < voices.size(); ++index) {
            AddNote(layer, voices[index], noises.empty() ? unused : noises[index], sampleRate, from, out);
        }
        filter.Apply(out);
        for (std::size_t j = 0; j < out.size() && from + j < reach; ++j) {
            mix[(from + j) % frames] += out[j] * layer.volume;
        }
    }
}

}  // namespace

std::vector<float> ClipRecipe::Synthesise(int sampleRate) const {
    const auto frames = std::max<std::size_t>(1, std::lround(length * sampleRate));
    std::vector<double> mix(frames);
    // A loop's tails wrap onto its start, which is what makes its seam continuous.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        MixLayer(layers[i], static_cast<std::uint32_t>(i + 1), sampleRate, seamless, mix);
    }
    if (!seamless) {
        const auto fade = std::min(frames, static_cast<std::size_t>(endFade * sampleRate));
        for (std::size_t i = 0; i < fade; ++i) mix[frames - 1 - i] *= static_cast<double>(i) / fade;
    }
    double loudest = 0;
    for (const double sample : mix) loudest = std::max(loudest, std::abs(sample));
    const double scale = loudest > 0 ? peak / loudest : 0;
    std::vector<float> samples(frames);
    std::ranges::transform(mix, samples.begin(), [&](double sample) { return static_cast<float>(sample * scale); });
    return samples;
}

}  // namespace rm
