/*
 * The command line of the baker. parse turns the arguments into a Command, and run picks between
 * baking, drawing a contact sheet and printing the usage. Problems in single rules are gathered in
 * a Report and printed together, whereas an exception ends the program through main. Either way
 * the exit status tells of the failure.
 */
#include "bake/Baker.h"
#include "bake/ContactSheet.h"
#include "bake/Error.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = R"(Makes the game's assets from their sources.

  bake [--only art/FOLDER]...    bake everything, or just those folders
  bake sheet FOLDER OUT.png      draw a contact sheet of a folder of art/ (baking it first) or of any pictures

  --cell PIXELS     the room that each picture has on the sheet (180)
  --filter REGEX    show only the pictures whose path matches
  --art FOLDER      where the sources are
  --assets FOLDER   where the assets go
  --jobs N          how many things to make at once

PELMARIN_BAKE_CACHE names the folder that keeps what was baked before (build/bake-cache).
)";

// What parse starts from; options overwrite single fields. The cache lies beside the build folder,
// not in it, so deleting that folder leaves the cache in place.
struct Command {
    Order order{.art = ART_FOLDER,
                .assets = BUILD_FOLDER "/assets",
                .cache = Path(BUILD_FOLDER).parent_path() / "bake-cache",
                .threads = std::thread::hardware_concurrency()};
    std::vector<Path> only;
    SheetStyle style;
    std::vector<std::string> words;
    bool help = false;
};

Command parse(const std::vector<std::string>& arguments) {
    Command command;
    // An empty variable counts as unset.
    if (const char* cache = std::getenv("PELMARIN_BAKE_CACHE"); cache && *cache) command.order.cache = cache;
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::string& word = *next;
        const auto value = [&]() -> const std::string& {
            // Moves the loop's own iterator, so the value is not read again as a word. `word`
            // still refers to the option, which the message needs.
            if (++next == arguments.end()) fail("{} needs a value", word);
            return *next;
        };
        // Out-of-range numbers are brought into range and fractions cut off: 0 becomes 1, 9999
        // becomes 4096 and 2.7 becomes 2.
        const auto count = [&] { return int(std::clamp(numbers(value(), 1)[0], 1.f, 4096.f)); };
        // clang-format off
        if (word == "--help" || word == "-h") command.help = true;
        else if (word == "--only") command.only.push_back(value());
        else if (word == "--art") command.order.art = value();
        else if (word == "--assets") command.order.assets = value();
        else if (word == "--jobs") command.order.threads = count();
        else if (word == "--cell") command.style.cell = count();
        else if (word == "--filter") command.style.filter = value();
        else command.words.push_back(word);
        // clang-format on
    }
    // Folders are made canonical before they are compared with this one, so it must be free of
    // links and dots too. The weak form also accepts a path that does not exist yet.
    command.order.art = fs::weakly_canonical(fs::absolute(command.order.art));
    return command;
}

// The folders are given as the shell sees them, but the order wants them relative to the art
// folder: with art in /game/art, /game/art/npc becomes "npc". Naming any replaces what
// `order.only` held.
Report bakeAndTell(Order order, const std::vector<Path>& only) {
    if (!only.empty()) order.only.clear();
    for (const Path& folder : only) {
        if (!fs::is_directory(folder) || !isWithin(fs::canonical(folder), order.art)) {
            fail("{} is no folder of {}", folder.string(), order.art.string());
        }
        order.only.push_back(fs::canonical(folder).lexically_relative(order.art));
    }
    const auto start = std::chrono::steady_clock::now();
    Report report = bakeAssets(order);
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    for (const Problem& problem : report.problems) {
        // Path, line and "error:" follow the form of compiler messages, which many editors can
        // jump to.
        std::fprintf(stderr, "%s:%d: error: %s\n", fs::proximate(order.art / problem.manifest).c_str(), problem.line,
                     problem.message.c_str());
    }
    std::printf("%d rules, %d made anew, %zu problems, %.1f s\n", report.rules, report.made, report.problems.size(),
                time.count());
    return report;
}

/// The files below a folder, with "hat2" before "hat10".
std::vector<std::string> filesBelow(const Path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        files.push_back(entry.path().lexically_relative(folder));
    }
    // A directory is walked in no particular order, so without sorting the sheet could differ from
    // run to run. strverscmp compares runs of digits as numbers.
    std::ranges::sort(files, [](const auto& a, const auto& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });
    return files;
}

// A folder outside the art folder is shown as it is, without baking. One inside is baked first and
// the sheet shows its outputs; it is written even if there were problems, but the result is then
// false.
bool drawSheet(const Command& command, const Path& folder, const Path& sheet) {
    if (!isWithin(fs::canonical(folder), command.order.art)) {
        writeFile(sheet, contactSheet(folder, filesBelow(folder), command.style));
        return true;
    }
    const Report report = bakeAndTell(command.order, {folder});
    writeFile(sheet, contactSheet(command.order.assets, report.outputs, command.style));
    return report.problems.empty();
}

bool run(const Command& command) {
    const auto& words = command.words;
    if (!command.help && words.empty()) return bakeAndTell(command.order, command.only).problems.empty();
    if (!command.help && words.size() == 3 && words[0] == "sheet") return drawSheet(command, words[1], words[2]);
    // Asked for, the usage is a success on stdout. Any other words, an unknown option among them,
    // bring it up on stderr as a failure.
    std::fputs(kUsage, command.help ? stdout : stderr);
    return command.help;
}

}  // namespace
}  // namespace bake

int main(int count, char** arguments) {
    try {
        // The two pointers form a range that skips the program's name and becomes the vector of
        // strings.
        return bake::run(bake::parse({arguments + 1, arguments + count})) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bake: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
