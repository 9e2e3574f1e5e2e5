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

/// Samples of a layer made at once: a clip is made this much at a time, so that a music loop never needs a whole
/// layer's worth of samples, nor a whole mix of them beside what it hands over.
constexpr std::size_t stretch = 4096;
/// In seconds: a mix no longer than this is kept whole and made once, as it is small and may be made in a frame.
constexpr std::size_t keptWhole = 1;

/// One layer, made a stretch at a time from its start, each sample scaled by the layer's volume.
class LayerStream {
public:
    LayerStream(const Layer& layer, std::uint32_t seed, int sampleRate, bool seamless, std::size_t frames)
        : layer(layer), sampleRate(sampleRate), filter(layer.filter, sampleRate), unused(seed) {
        double end = 0;
        for (const Note& note : layer.notes) {
            end = std::max<double>(end, note.start + note.duration + layer.envelope.release);
        }
        if (layer.filter.kind != ClipRecipe::FilterKind::None) end += filterRing;
        length = static_cast<std::size_t>(std::ceil(end * sampleRate)) + 1;
        // A loop's tails wrap onto its start; a single sound's are cut at its end.
        reach = seamless ? length : std::min(length, frames);
        voices.reserve(layer.notes.size());
        for (const Note& note : layer.notes) {
            const double sounds = note.duration + layer.envelope.release;
            voices.push_back(
                {.note = &note,
                 .first = static_cast<std::size_t>(std::lround(note.start * sampleRate)),
                 .count = static_cast<std::size_t>(std::ceil(sounds * sampleRate)),
                 .glide = note.frequency > 0 ? std::log(note.sweepTo / note.frequency) : 0});  // Noise has none.
        }
        // Noise is drawn note after note, each note's whole run before the next one's.
        if (layer.wave == Wave::Noise) {
            Noise noise(seed);
            for (const Voice& voice : voices) {
                noises.push_back(noise);
                const std::size_t drawn = voice.first < length ? std::min(voice.count, length - voice.first) : 0;
                for (std::size_t i = 0; i < drawn; ++i) noise.Next();
            }
        }
    }

    /// How many of its samples go into the mix.
    std::size_t Reach() const { return reach; }

    /// The samples from `from`, which carries on from the last call, up to the end of the stretch or the reach.
    std::span<const double> Next(std::size_t from) {
        const std::size_t count = from < reach ? std::min(stretch, reach - from) : 0;
        const std::span<double> out(part.data(), count);
        std::ranges::fill(out, 0.0);
        for (std::size_t index = 0; index < voices.size(); ++index) {
            AddNote(layer, voices[index], noises.empty() ? unused : noises[index], sampleRate, from, out);
        }
        filter.Apply(out);
        for (double& sample : out) sample *= layer.volume;
        return out;
    }

private:
    const Layer& layer;
    int sampleRate;
    std::size_t length = 0;
    std::size_t reach = 0;
    std::vector<Voice> voices;
    std::vector<Noise> noises;
    Filter filter;
    Noise unused;
    std::vector<double> part = std::vector<double>(stretch);
};

/// Makes the clip's mix. Each sample is the sum of the layers in their order, and within a layer of each of its
/// samples that folds onto it in turn, exactly as if whole layers were added one after another into a whole mix. The
/// samples that a loop's tails fold onto, from its start, go to `folded(index, sample)` once the tails are made, at the
/// end; the others go to `inOrder(index, sample)` as they are made, from the first after those on. Samples past every
/// layer's end are silent and go to neither.
template <typename InOrder, typename Folded>
void MakeMix(const ClipRecipe& recipe, int sampleRate, std::size_t frames, InOrder inOrder, Folded folded) {
    std::vector<LayerStream> layers;
    layers.reserve(recipe.layers.size());
    for (std::size_t i = 0; i < recipe.layers.size(); ++i) {
        layers.emplace_back(recipe.layers[i], static_cast<std::uint32_t>(i + 1), sampleRate, recipe.seamless, frames);
    }
    std::size_t end = 0;
    for (const LayerStream& layer : layers) end = std::max(end, layer.Reach());
    // The first samples of a loop take its tails too, so each layer's share of them is kept until the tails come.
    const std::size_t foldedCount = end > frames ? std::min(frames, end - frames) : 0;
    std::vector<std::vector<double>> kept(layers.size());
    const std::size_t fade = recipe.seamless ? 0 : std::min(frames, static_cast<std::size_t>(endFade * sampleRate));
    std::vector<std::span<const double>> parts(layers.size());
    for (std::size_t from = 0; from < end; from += stretch) {
        for (std::size_t i = 0; i < layers.size(); ++i) parts[i] = layers[i].Next(from);
        for (std::size_t t = from, index = from % frames; t < std::min(end, from + stretch); ++t) {
            const std::size_t j = t - from;
            if (index < foldedCount) {
                for (std::size_t i = 0; i < layers.size(); ++i) {
                    if (j < parts[i].size()) kept[i].push_back(parts[i][j]);
                }
            } else {
                double sample = 0;
                for (const std::span<const double> part : parts) {
                    if (j < part.size()) sample += part[j];
                }
                // The last moments of a single sound fade out.
                if (index + fade >= frames) sample *= static_cast<double>(frames - 1 - index) / fade;
                inOrder(index, sample);
            }
            if (++index == frames) index = 0;
        }
    }
    for (std::size_t index = 0; index < foldedCount; ++index) {
        double sample = 0;
        for (std::size_t i = 0; i < layers.size(); ++i) {
            for (std::size_t at = index; at < kept[i].size(); at += foldedCount) sample += kept[i][at];
        }
        folded(index, sample);
    }
}

}  // namespace

std::vector<float> ClipRecipe::Synthesise(int sampleRate) const {
    const auto frames = std::max<std::size_t>(1, std::lround(length * sampleRate));
    double loudest = 0;
    if (frames <= std::size_t(sampleRate) * keptWhole) {
        std::vector<double> mix(frames);
        const auto keep = [&](std::size_t index, double sample) { mix[index] = sample; };
        MakeMix(*this, sampleRate, frames, keep, keep);
        for (const double sample : mix) loudest = std::max(loudest, std::abs(sample));
        const double scale = loudest > 0 ? peak / loudest : 0;
        std::vector<float> samples(frames);
        std::ranges::transform(mix, samples.begin(), [&](double sample) { return static_cast<float>(sample * scale); });
        return samples;
    }
    // A longer one is made twice, the second time straight into what is handed over, rather than kept whole at double
    // precision until the loudest sample is known: the mix of a music loop is megabytes. The samples are appended as
    // they come, so that memory is taken only as they are made.
    std::vector<double> start;
    MakeMix(
        *this, sampleRate, frames, [&](std::size_t, double sample) { loudest = std::max(loudest, std::abs(sample)); },
        [&](std::size_t, double sample) {
            loudest = std::max(loudest, std::abs(sample));
            start.push_back(sample);
        });
    const double scale = loudest > 0 ? peak / loudest : 0;
    std::vector<float> samples;
    samples.reserve(frames);
    for (const double sample : start) samples.push_back(static_cast<float>(sample * scale));
    MakeMix(
        *this, sampleRate, frames,
        [&](std::size_t, double sample) { samples.push_back(static_cast<float>(sample * scale)); },
        [](std::size_t, double) {});
    samples.resize(frames);
    return samples;
}

}  // namespace rm
