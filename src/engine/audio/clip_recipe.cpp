/*
 * Turns the JSON text of a sound recipe into a ClipRecipe, with notes laid out in seconds and
 * hertz, or throws at the first thing it cannot accept. Parse wraps the document in a Reader and
 * has ReadOneLayer turn each layer into notes, either one note or a single pass of a pattern. Only
 * when every layer is read does it know the longest pattern, so repeating the patterns and
 * settling the clip's length come last. Fields left out keep the defaults of the ClipRecipe
 * structs.
 */
#include "engine/audio/clip_recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace rm {
namespace {

using Json = nlohmann::json;

constexpr float lowestFrequency = 20;
constexpr float highestFrequency = 20000;
constexpr float longestRamp = 10;
// At the fastest tempo, 400, a beat is 0.15 s and this step about 2.3 ms, so a layer filling the
// longest clip of 60 s holds at most 25600 notes.
constexpr float shortestStep = 1.0f / 64;  // Of a beat; finer than any tune needs, and it bounds the note count.
constexpr float loudestPeak = 0.95f;       // Leaves headroom for the resampler's overshoot, so nothing ever clips.

/// One object of the recipe, with the way to it, so that every complaint can say where it is.
class Reader {
public:
    // Keeps a reference to the JSON and a view of the file name, so both must outlive the reader.
    // Parse holds the document in a local for that reason. Checking for an object here lets the
    // other methods look up fields without checking again.
    Reader(const Json& json, std::string path, std::string_view file) : json(json), path(std::move(path)), file(file) {
        if (!json.is_object()) Fail("must be an object");
    }

    [[noreturn]] void Fail(std::string_view problem) const { FailAt(path, problem); }
    // The path is empty only for the recipe itself. A bad cutoff in the third layer is reported as
    // "layers[2].filter.cutoff" after the file name.
    [[noreturn]] void FailAt(std::string_view field, std::string_view problem) const {
        throw std::runtime_error(fmt::format("{}: {}: {}", file, field.empty() ? "recipe" : field, problem));
    }

    std::string PathOf(std::string_view field) const {
        return path.empty() ? std::string(field) : fmt::format("{}.{}", path, field);
    }

    // A field set to null counts as present, so the typed readers complain about it instead of
    // falling back to a default.
    bool Has(std::string_view field) const { return json.contains(field); }
    const Json& Raw(std::string_view field) const { return json.at(field); }
    Reader Object(std::string_view field) const { return Reader(json.at(field), PathOf(field), file); }

    std::optional<float> Number(std::string_view field, float lowest, float highest) const {
        if (!Has(field)) return std::nullopt;
        const Json& value = json.at(field);
        // Whole numbers pass too, so a tempo of 120 needs no decimal point.
        if (!value.is_number()) FailAt(PathOf(field), "must be a number");
        const double number = value.get<double>();
        if (!(number >= lowest && number <= highest)) {
            FailAt(PathOf(field), fmt::format("must be from {} to {}, not {}", lowest, highest, number));
        }
        return static_cast<float>(number);
    }
    float Number(std::string_view field, float lowest, float highest, float fallback) const {
        return Number(field, lowest, highest).value_or(fallback);
    }
    float Required(std::string_view field, float lowest, float highest) const {
        const auto number = Number(field, lowest, highest);
        if (!number) FailAt(PathOf(field), "is missing");
        return *number;
    }
    /// Above 0 and at most `highest`.
    std::optional<float> Positive(std::string_view field, float highest) const {
        // The range lets 0 through so that it gets its own message. The test runs on the narrowed
        // float, so a tiny value such as 1e-50, which becomes 0, is refused as well.
        const auto number = Number(field, 0, highest);
        if (number && *number <= 0) FailAt(PathOf(field), "must be above 0");
        return number;
    }

    std::optional<std::string> Text(std::string_view field) const {
        if (!Has(field)) return std::nullopt;
        if (!json.at(field).is_string()) FailAt(PathOf(field), "must be text");
        return json.at(field).get<std::string>();
    }

    bool Flag(std::string_view field) const {
        if (!Has(field)) return false;
        if (!json.at(field).is_boolean()) FailAt(PathOf(field), "must be true or false");
        return json.at(field).get<bool>();
    }

    template <class E>
    E Choice(std::string_view field, std::initializer_list<std::pair<std::string_view, E>> choices) const {
        const auto text = Text(field);
        if (!text) FailAt(PathOf(field), "is missing");
        std::string names;
        for (const auto& [name, value] : choices) {
            if (name == *text) return value;
            names += names.empty() ? name : fmt::format(", {}", name);
        }
        // Reached only when no name matched, so the list holds every choice by now. FailAt does
        // not return, which is why no value follows.
        FailAt(PathOf(field), fmt::format("is \"{}\", which is not one of {}", *text, names));
    }

    /// Catches misspelt fields, which would otherwise be ignored without a word.
    void AllowOnly(std::initializer_list<std::string_view> known) const {
        // Callers run this before they read anything, so a misspelt required field is reported by
        // the name the author typed rather than as missing.
        for (const auto& [key, value] : json.items()) {
            if (std::ranges::find(known, key) == known.end()) FailAt(PathOf(key), "is not a field here");
        }
    }

private:
    const Json& json;
    std::string path;
    std::string_view file;
};

ClipRecipe::Envelope ReadEnvelope(const Reader& reader) {
    reader.AllowOnly({"attack", "decay", "sustain", "release"});
    ClipRecipe::Envelope envelope;
    envelope.attack = reader.Number("attack", 0, longestRamp, envelope.attack);
    envelope.decay = reader.Number("decay", 0, longestRamp, envelope.decay);
    envelope.sustain = reader.Number("sustain", 0, 1, envelope.sustain);
    envelope.release = reader.Number("release", 0, longestRamp, envelope.release);
    return envelope;
}

ClipRecipe::Filter ReadFilter(const Reader& reader) {
    reader.AllowOnly({"type", "cutoff", "resonance"});
    using Kind = ClipRecipe::FilterKind;
    ClipRecipe::Filter filter;
    filter.kind = reader.Choice<Kind>(
        "type", {{"lowpass", Kind::LowPass}, {"highpass", Kind::HighPass}, {"bandpass", Kind::BandPass}});
    filter.cutoff = reader.Required("cutoff", lowestFrequency, highestFrequency);
    filter.resonance = reader.Number("resonance", 0.1f, 20, filter.resonance);
    return filter;
}

/// "A4" is 440 Hz; sharps and flats move a semitone.
std::optional<float> NoteFrequency(std::string_view name) {
    static constexpr int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A to G, from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    // For "Bb2", B gives 11 and the flat makes it 10; octave 2 adds 36, so the number is 46, 23
    // semitones below A4's 69, or about 116.5 Hz.
    int semitone = semitones[name[0] - 'A'];
    std::size_t next = 1;
    // Moves on only past a sharp or flat. The semitone may leave 0 to 11, which is fine: "Cb4"
    // comes to 59, the same as "B3".
    if (name[next] == '#' || name[next] == 'b') semitone += name[next++] == '#' ? 1 : -1;
    // Exactly one digit must be left. The size is compared first, so "A#" is refused before
    // anything past its end is read, and "C10" is refused for its second digit.
    if (next + 1 != name.size() || name[next] < '0' || name[next] > '9') return std::nullopt;
    const int midi = (name[next] - '0' + 1) * 12 + semitone;
    return 440 * std::pow(2.0f, (midi - 69) / 12.0f);
}

/// The notes of one pass of a pattern, and how long that pass lasts.
float ReadPattern(const Reader& reader, std::optional<float> ownFrequency, bool noise, float beatSeconds,
                  std::vector<ClipRecipe::Note>& notes) {
    const std::string field = reader.PathOf("pattern");
    // The step is written in beats and used in seconds: 0.5 at tempo 120 is 0.25 s.
    const float step = reader.Number("step", shortestStep, 16, 1) * beatSeconds;
    std::istringstream tokens(*reader.Text("pattern"));
    int index = 0;
    bool holding = false;
    for (std::string token; tokens >> token; ++index) {
        // Multiplied from the index rather than summed step by step, so rounding errors do not
        // build up along a long pattern.
        const float start = index * step;
        if (token == "-") {
            // This also guards the back() below: holding is true only once a note has been added.
            // "C4 - -" becomes one note three steps long, while "C4 . -" fails because the rest
            // ended the note.
            if (!holding)
                reader.FailAt(field, fmt::format("step {} holds a note, but none sounds before it", index + 1));
            notes.back().duration += step;
        } else if (token == ".") {
            holding = false;
        } else {
            // A noise layer has no frequency of its own, so its "x" comes out empty here and
            // passes the checks below. It may use note names as well, but their pitch is dropped
            // and 0 stored.
            const std::optional<float> frequency = token == "x" ? ownFrequency : NoteFrequency(token);
            if (token != "x" && !frequency) {
                reader.FailAt(field, fmt::format("\"{}\" is not a note, \"x\", \"-\" or \".\"", token));
            }
            if (!frequency && !noise) reader.FailAt(field, "uses \"x\", which needs the layer's frequency");
            const float hertz = noise ? 0 : *frequency;
            notes.push_back({start, step, hertz, hertz});
            holding = true;
        }
    }
    // An empty pattern would return a length of 0, which Parse takes to mean a layer of one note.
    if (index == 0) reader.FailAt(field, "has no steps");
    return index * step;
}

struct ReadLayer {
    ClipRecipe::Layer layer;
    float patternLength = 0;  // 0 for a layer of one note
};

ReadLayer ReadOneLayer(const Reader& reader, std::optional<float> beatSeconds) {
    reader.AllowOnly(
        {"wave", "volume", "frequency", "sweepTo", "start", "duration", "envelope", "filter", "pattern", "step"});
    using Wave = ClipRecipe::Wave;
    ReadLayer read;
    ClipRecipe::Layer& layer = read.layer;
    layer.wave = reader.Choice<Wave>("wave", {{"sine", Wave::Sine},
                                              {"square", Wave::Square},
                                              {"saw", Wave::Saw},
                                              {"triangle", Wave::Triangle},
                                              {"noise", Wave::Noise}});
    const bool noise = layer.wave == Wave::Noise;
    layer.volume = reader.Number("volume", 0, 1, layer.volume);
    if (reader.Has("envelope")) layer.envelope = ReadEnvelope(reader.Object("envelope"));
    if (reader.Has("filter")) layer.filter = ReadFilter(reader.Object("filter"));

    // Read before the pattern branch because a pattern needs the frequency for its "x" steps.
    const auto frequency = reader.Number("frequency", lowestFrequency, highestFrequency);
    const auto sweepTo = reader.Number("sweepTo", lowestFrequency, highestFrequency);
    if (noise && (frequency || sweepTo)) reader.FailAt(reader.PathOf("frequency"), "noise has no frequency");

    if (reader.Has("pattern")) {
        // Refused rather than ignored, since a pattern sets the start and duration of its notes
        // from the steps.
        for (const std::string_view single : {"start", "duration", "sweepTo"}) {
            if (reader.Has(single)) reader.FailAt(reader.PathOf(single), "belongs to a single note, not a pattern");
        }
        if (!beatSeconds) reader.FailAt(reader.PathOf("pattern"), "needs the recipe's tempo");
        read.patternLength = ReadPattern(reader, frequency, noise, *beatSeconds, layer.notes);
        return read;
    }
    if (reader.Has("step")) reader.FailAt(reader.PathOf("step"), "belongs to a pattern");
    if (!noise && !frequency) reader.FailAt(reader.PathOf("frequency"), "is missing");
    const auto duration = reader.Positive("duration", ClipRecipe::longest);
    if (!duration) reader.FailAt(reader.PathOf("duration"), "is missing");
    // Without a sweep both ends of the note get the same frequency, so its pitch stays put; noise
    // gets 0 for both.
    const float hertz = frequency.value_or(0);
    layer.notes.push_back(
        {reader.Number("start", 0, ClipRecipe::longest, 0), *duration, hertz, sweepTo.value_or(hertz)});
    return read;
}

/// Repeats a pattern until it fills `span`, and drops whatever would start after it.
void Tile(ClipRecipe::Layer& layer, float patternLength, float span) {
    constexpr float slack = 1e-4f;  // So that rounding cannot add a sliver of a pass at the very end.
    // Moves the single pass out, since the repeats are written back into the same list. A pass of
    // 2 s over a span of 5 s starts at 0, 2 and 4, and the third keeps only notes that start
    // before 5. A kept note may still sound past the span. The loop ends only if patternLength is
    // above 0, which Parse checks before calling.
    const std::vector<ClipRecipe::Note> pass = std::exchange(layer.notes, {});
    for (float offset = 0; offset < span - slack; offset += patternLength) {
        for (ClipRecipe::Note note : pass) {
            note.start += offset;
            if (note.start < span - slack) layer.notes.push_back(note);
        }
    }
}

}  // namespace

ClipRecipe ClipRecipe::Parse(std::string_view text, std::string_view file) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw std::runtime_error(fmt::format("{}: not JSON: {}", file, error.what()));
    }
    const Reader reader(json, "", file);
    reader.AllowOnly({"peak", "seamless", "tempo", "length", "layers"});

    ClipRecipe recipe;
    recipe.peak = reader.Positive("peak", loudestPeak).value_or(recipe.peak);
    recipe.seamless = reader.Flag("seamless");
    const auto tempo = reader.Number("tempo", 20, 400);
    // Seconds per beat, 0.5 at tempo 120. Without a tempo it stays empty, and only a layer with a
    // pattern then fails.
    const auto beatSeconds = tempo ? std::optional(60 / *tempo) : std::nullopt;
    const auto length = reader.Positive("length", longest);

    if (!reader.Has("layers") || !reader.Raw("layers").is_array() || reader.Raw("layers").empty()) {
        reader.FailAt("layers", "must be a list of at least one layer");
    }
    std::vector<ReadLayer> read;
    for (std::size_t i = 0; i < reader.Raw("layers").size(); ++i) {
        read.push_back(ReadOneLayer(Reader(reader.Raw("layers")[i], fmt::format("layers[{}]", i), file), beatSeconds));
    }

    // Without a given length, the longest pattern sets the span and shorter ones repeat to fill
    // it: beside a pattern of 3 s, one of 2 s plays one and a half times. With no pattern the span
    // is not used for tiling.
    float longestPattern = 0;
    for (const ReadLayer& layer : read) longestPattern = std::max(longestPattern, layer.patternLength);
    const float span = length.value_or(longestPattern);
    // A given length is already within the limit, so only a pattern can fail here. It must be
    // tested before tiling, whose note count grows with the span.
    if (span > longest) reader.FailAt("length", fmt::format("comes to {} s, longer than {} s", span, longest));
    float ringsUntil = 0;  // When the last note has faded.
    float heldUntil = 0;
    for (ReadLayer& layer : read) {
        if (layer.patternLength > 0) Tile(layer.layer, layer.patternLength, span);
        for (const Note& note : layer.layer.notes) {
            // A note at 0.5 s lasting 0.25 s with a release of 0.02 s is held until 0.75 and rings
            // until 0.77. Without a length or a pattern, a seamless clip lasts 0.75 s and a single
            // sound 0.77 s.
            heldUntil = std::max(heldUntil, note.start + note.duration);
            ringsUntil = std::max(ringsUntil, note.start + note.duration + layer.layer.envelope.release);
        }
        recipe.layers.push_back(std::move(layer.layer));
    }
    // A loop ends where its patterns do, and its tails fold back to the start; a single sound ends once it is quiet.
    recipe.length = length ? *length : recipe.seamless ? (longestPattern > 0 ? longestPattern : heldUntil) : ringsUntil;
    // Needed again because start, duration and release are each limited but their sum is not: a
    // note at 40 s lasting 30 s ends at 70.
    if (recipe.length > longest) {
        reader.FailAt("length", fmt::format("comes to {} s, longer than {} s", recipe.length, longest));
    }
    return recipe;
}

}  // namespace rm
