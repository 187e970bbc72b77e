/*
 * Turns the manifests below the art folder into one flat list of rules. Lines are first joined
 * with their continuations, and those that name boxes are moved to the front. Each other line is
 * then parsed, multiplied by `each`, then by `colours`, and spelled out with its counters filled
 * in. An exception on one line becomes a problem, and the next line is read as usual.
 */
#include "bake/Manifest.h"

#include "bake/Error.h"

#include <algorithm>
#include <sstream>

namespace bake {
namespace {

constexpr std::string_view kSpaces = " \t\r";

/// A manifest's line with its continuations.
struct Line {
    Path manifest;
    int number = 0;
    std::string text;
};

std::vector<Line> readLines(const Path& art) {
    std::vector<Path> manifests;
    if (std::filesystem::exists(art)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(art)) {
            if (entry.path().filename() == "manifest.txt") manifests.push_back(entry.path().lexically_relative(art));
        }
    }
    // Folders are listed in no set order. Sorting fixes the order of the rules, and with it which
    // rule is first to claim an output.
    std::ranges::sort(manifests);

    std::vector<Line> lines;
    for (const Path& manifest : manifests) {
        std::istringstream in(readFile(art / manifest));
        int number = 0;
        for (std::string text; std::getline(in, text);) {
            ++number;
            const auto start = text.find_first_not_of(kSpaces);
            if (start == text.npos || text[start] == '#') continue;
            // An indented line continues the one before it in the same manifest, even across blank
            // lines and comments. Its indent is kept, so that the words do not run together, and
            // the number stays that of the first line.
            if (start > 0 && !lines.empty() && lines.back().manifest == manifest) {
                lines.back().text += text;
            } else {
                lines.push_back({manifest, number, text});
            }
        }
    }
    return lines;
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words(1);
    bool quoted = false;
    for (const char letter : text) {
        if (letter == '"') {
            quoted = !quoted;
        } else if (quoted || kSpaces.find(letter) == kSpaces.npos) {
            // Quotes join but are dropped themselves: label="Big hat" is the one word label=Big
            // hat. A bare "" vanishes with the empty words below, while label="" stays as label=.
            words.back() += letter;
        } else {
            words.emplace_back();
        }
    }
    if (quoted) fail("a quotation mark is not closed");
    std::erase(words, "");
    return words;
}

Rule parseRule(const Line& line, const std::vector<std::string>& words) {
    if (words.size() < 3) fail("a rule is KIND OUTPUT SOURCE [option=value ...]");
    // "hat.svg#brim" gives the source "hat.svg" and the fragment "brim".
    const auto hash = words[2].find('#');
    Rule rule{.kind = words[0],
              .output = words[1],
              .source = resolve(line.manifest, words[2].substr(0, hash)),
              .fragment = hash == std::string::npos ? "" : words[2].substr(hash + 1),
              .manifest = line.manifest,
              .line = line.number};
    for (auto word = words.begin() + 3; word != words.end(); ++word) {
        // Split at the first "=", so a value may hold more of them.
        const auto equals = word->find('=');
        if (equals == word->npos) fail("\"{}\" should be option=value", *word);
        const std::string name = word->substr(0, equals);
        if (!rule.options.emplace(name, word->substr(equals + 1)).second) fail("{} is given twice", name);
    }
    return rule;
}

/// "a,3..5" is a, 3, 4, 5.
std::vector<std::string> listOf(std::string_view text) {
    std::vector<std::string> values;
    for (const std::string& piece : split(text, ",")) {
        const auto dots = piece.find("..");
        if (dots == piece.npos) {
            values.push_back(piece);
            continue;
        }
        // "3..5" is read as the two numbers "3 5". A range that runs downwards adds nothing, and
        // fails below if the list has no other value.
        const auto ends = numbers(piece.substr(0, dots) + " " + piece.substr(dots + 2), 2);
        for (int value = int(ends[0]); value <= int(ends[1]); ++value) values.push_back(std::to_string(value));
    }
    if (values.empty()) fail("\"{}\" lists nothing", text);
    return values;
}

/// One rule for each value that `option` lists, with `counter` standing for that value.
std::vector<Rule> multiply(Rule rule, const std::string& option, const std::string& counter) {
    // Taken out of the options, so the rules made from it do not carry the list. Without the
    // option, the rule comes back as it was.
    const auto list = rule.options.extract(option);
    if (!list) return {rule};
    std::vector<Rule> rules;
    // Counters set earlier are filled in first, so a `colours` list may depend on `{v}`.
    for (const std::string& value : listOf(fillIn(list.mapped(), rule.counters))) {
        Rule& one = rules.emplace_back(rule);
        one.counters[counter] = value;
        // Counts from 1 and starts again for each inner list: each=1..2 with colours=red,blue
        // gives four rules with `n` 1, 2, 1, 2.
        one.counters["n"] = std::to_string(rules.size());
    }
    return rules;
}

Rule spellOut(Rule rule, const Values& boxes) {
    // Added before the options are filled in, so that class=hat with the colour red becomes
    // hat,colour-red.
    if (rule.counters.contains("c")) rule.options["class"] += ",colour-{c}";
    rule.output = fillIn(rule.output, rule.counters);
    rule.source = fillIn(rule.source, rule.counters);
    rule.fragment = fillIn(rule.fragment, rule.counters);
    for (auto& [name, value] : rule.options) value = fillIn(value, rule.counters);

    // A value with a comma is the box itself, one without is a name. The counters are filled in by
    // now, so a name may contain them.
    if (const std::string box = rule.option("box"); !box.empty() && box.find(',') == box.npos) {
        if (!boxes.contains(box)) fail("no manifest names the box \"{}\"", box);
        rule.options["box"] = boxes.at(box);
    }
    const Path output = rule.output;
    // Refuses "a/../b", "../a" and "/a", which keeps outputs below the assets folder. A brace that
    // is left over stands for a counter that this rule does not have.
    if (output != output.lexically_normal() || !isWithin(output, ".") || rule.output.find('{') != rule.output.npos) {
        fail("\"{}\" is no path for an asset", rule.output);
    }
    return rule;
}

void addBox(const std::vector<std::string>& words, Values& boxes) {
    if (words.size() != 3) fail("a box is named by: box NAME x,y,w,h");
    // Naming a box again is fine as long as its text is the same.
    const std::string& known = boxes.emplace(words[1], words[2]).first->second;
    if (known != words[2]) fail("the box \"{}\" is {} already", words[1], known);
}

}  // namespace

std::string Rule::option(std::string_view name, std::string_view fallback) const {
    const auto found = options.find(name);
    return found == options.end() ? std::string(fallback) : found->second;
}

float Rule::number(std::string_view name, float fallback) const {
    return options.contains(name) ? numbers(option(name), 1)[0] : fallback;
}

std::vector<Rule> readManifests(const Path& art, std::vector<Problem>& problems) {
    std::vector<Line> lines = readLines(art);
    const auto namesBox = [](const Line& line) { return split(line.text, kSpaces).front() == "box"; };
    // Boxes come first, so a rule may use one that is named further down or in a later manifest.
    // The partition is stable, so the rules keep their order.
    std::stable_partition(lines.begin(), lines.end(), namesBox);

    Values boxes;
    std::vector<Rule> rules;
    for (const Line& line : lines) {
        try {
            const auto words = wordsOf(line.text);
            if (namesBox(line)) {
                addBox(words, boxes);
                continue;
            }
            for (const Rule& each : multiply(parseRule(line, words), "each", "v")) {
                for (const Rule& rule : multiply(each, "colours", "c")) rules.push_back(spellOut(rule, boxes));
            }
        } catch (const std::exception& error) {
            problems.push_back({line.manifest, line.number, error.what()});
        }
    }
    return rules;
}

Path resolve(const Path& file, std::string_view name) {
    // In "hats/manifest.txt", "red.svg" means "hats/red.svg" and "/caps/red.svg" means
    // "caps/red.svg".
    return (name.starts_with('/') ? Path(name.substr(1)) : file.parent_path() / name).lexically_normal();
}

}  // namespace bake
