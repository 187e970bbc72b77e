/*
 * Plans the sound and music rules, which differ only in the function that mixes the script. The
 * script's text is the sole ingredient, and mixing and encoding wait until `make` runs.
 */
#include "bake/Error.h"
#include "bake/audio/Mixdown.h"
#include "bake/audio/Studio.h"
#include "bake/kinds/Kinds.h"

namespace bake {
namespace {

Recipe planAudio(const Rule& rule, Sources& sources, Wave (*mix)(const Studio&, std::string_view)) {
    if (!rule.options.empty()) fail("a {} rule has no option \"{}\"", rule.kind, rule.options.begin()->first);
    const std::string& text = sources.read(rule.source);
    // The lambda keeps its own copy of the text and builds a Studio for each run.
    return {.outputs = {rule.output}, .ingredients = text, .make = [text, mix] {
                const Studio studio;
                return std::vector{studio.encode(mix(studio, text))};
            }};
}

}  // namespace

Recipe planSound(const Rule& rule, Sources& sources) { return planAudio(rule, sources, mixSound); }

Recipe planMusic(const Rule& rule, Sources& sources) { return planAudio(rule, sources, mixTune); }

}  // namespace bake
