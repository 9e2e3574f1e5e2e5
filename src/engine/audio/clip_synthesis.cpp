#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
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

void AddNote(const Layer& layer, const Note& note, Noise& noise, int sampleRate, std::vector<double>& out) {
    const auto first = static_cast<std::size_t>(std::lround(note.start * sampleRate));
    const double sounds = note.duration + layer.envelope.release;
    const auto count = static_cast<std::size_t>(std::ceil(sounds * sampleRate));
    const double glide = note.frequency > 0 ? std::log(note.sweepTo / note.frequency) : 0;  // Noise has none.
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double frequency =
            glide == 0 ? note.frequency : note.frequency * std::exp(glide * std::min(t / note.duration, 1.0));
        const double step = frequency / sampleRate;
        const double value = layer.wave == Wave::Noise ? noise.Next() : Oscillate(layer.wave, phase, step);
        out[first + i] += value * EnvelopeAt(layer.envelope, note.duration, t);
        phase += step;
        phase -= std::floor(phase);
    }
}

/// A two-pole filter, flat in its pass band; the resonance sharpens the knee at the cutoff.
void ApplyFilter(const ClipRecipe::Filter& filter, int sampleRate, std::vector<double>& samples) {
    using Kind = ClipRecipe::FilterKind;
    if (filter.kind == Kind::None) return;
    const double w = tau * std::min<double>(filter.cutoff, highestCutoff * sampleRate) / sampleRate;
    const double cosine = std::cos(w);
    const double alpha = std::sin(w) / (2 * filter.resonance);
    double b0 = alpha, b1 = 0, b2 = -alpha;
    if (filter.kind == Kind::LowPass) b0 = b2 = (1 - cosine) / 2, b1 = 1 - cosine;
    if (filter.kind == Kind::HighPass) b0 = b2 = (1 + cosine) / 2, b1 = -(1 + cosine);
    const double a0 = 1 + alpha, a1 = -2 * cosine, a2 = 1 - alpha;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& sample : samples) {
        const double y = (b0 * sample + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
        x2 = std::exchange(x1, sample);
        y2 = std::exchange(y1, y);
        sample = y;
    }
}

std::vector<double> RenderLayer(const Layer& layer, std::uint32_t seed, int sampleRate) {
    double end = 0;
    for (const Note& note : layer.notes) {
        end = std::max<double>(end, note.start + note.duration + layer.envelope.release);
    }
    if (layer.filter.kind != ClipRecipe::FilterKind::None) end += filterRing;
    std::vector<double> samples(static_cast<std::size_t>(std::ceil(end * sampleRate)) + 1);
    Noise noise(seed);
    for (const Note& note : layer.notes) AddNote(layer, note, noise, sampleRate, samples);
    ApplyFilter(layer.filter, sampleRate, samples);
    for (double& sample : samples) sample *= layer.volume;
    return samples;
}

}  // namespace

std::vector<float> ClipRecipe::Synthesise(int sampleRate) const {
    const auto frames = std::max<std::size_t>(1, std::lround(length * sampleRate));
    std::vector<double> mix(frames);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const std::vector<double> layer = RenderLayer(layers[i], static_cast<std::uint32_t>(i + 1), sampleRate);
        // A loop's tails wrap onto its start, which is what makes its seam continuous.
        const std::size_t reach = seamless ? layer.size() : std::min(layer.size(), frames);
        for (std::size_t j = 0; j < reach; ++j) mix[j % frames] += layer[j];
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
