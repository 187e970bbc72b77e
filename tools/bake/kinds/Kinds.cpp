/*
 * Finds the planner for a rule by the name of its kind and lets it draw up the recipe. The plain
 * copy is planned here as well, since its output is just its source.
 */
#include "bake/kinds/Kinds.h"

#include "bake/Error.h"

namespace bake {
namespace {

struct Kind {
    std::string_view name;
    /// Raise it when the same ingredients should give another result: what was baked before is then made again.
    int edition;
    Recipe (*plan)(const Rule&, Sources&);
};

Recipe planCopy(const Rule& rule, Sources& sources) {
    const std::string& content = sources.read(rule.source);
    return {.outputs = {rule.output}, .ingredients = content, .make = [content] { return std::vector{content}; }};
}

constexpr Kind kKinds[] = {
    {"copy", 1, planCopy},     {"picture", 1, planPicture},   {"skeleton", 1, planSkeleton}, {"texts", 1, planTexts},
    {"layout", 1, planLayout}, {"particle", 1, planParticle}, {"sound", 1, planSound},       {"music", 1, planMusic},
};

}  // namespace

Recipe plan(const Rule& rule, Sources& sources) {
    for (const Kind& kind : kKinds) {
        if (kind.name != rule.kind) continue;
        Recipe recipe = kind.plan(rule, sources);
        // The kind and its edition join the ingredients, such as "copy 1" on a last line. A raised
        // edition therefore changes them although the source is the same.
        recipe.ingredients += engine::format("\n{} {}", kind.name, kind.edition);
        return recipe;
    }
    fail("there is no kind of rule called \"{}\"", rule.kind);
}

}  // namespace bake
