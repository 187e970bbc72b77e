/*
 * Turns each manifest rule into a job and takes the jobs through three phases: recipes are drafted
 * in parallel, outputs are matched to jobs on one thread, and files are delivered in parallel.
 * Delivery and its checks look things up in `makers_`, so that map must be complete and left alone
 * by then. What a recipe makes goes to a cache folder named by its ingredients' fingerprint, and
 * the assets folder gets links to it or copies. An error stays with its job, while the others go
 * on.
 */
#include "bake/Baker.h"

#include "bake/Error.h"
#include "bake/kinds/Kinds.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Lists the assets that bakes have put in a folder: nothing else there is ever removed.
constexpr std::string_view kLedger = ".baked";

struct Job {
    Rule rule;
    Recipe recipe;
    /// The cache's folder for this recipe; its files are numbered as the outputs are.
    Path shelf;
    // Jobs that are not chosen are drafted all the same, since they claim outputs and a chosen
    // job's check may read them.
    bool chosen = false;
    std::string error;
};

class Baker {
public:
    explicit Baker(const Order& order) : order_(order), sources_(order.art) {}

    Report run() {
        for (Rule& rule : readManifests(order_.art, report_.problems)) {
            // Worked out before the rule is moved away, as the manifest's path goes with it.
            const bool chosen = isChosen(rule.manifest);
            jobs_.push_back({.rule = std::move(rule), .chosen = chosen});
        }
        forEachJob([this](Job& job) { draft(job); });
        listOutputs();
        forEachJob([this](Job& job) { deliver(job); });
        sweep();

        std::erase_if(report_.problems, [this](const Problem& problem) { return !isChosen(problem.manifest); });
        for (const Job& job : jobs_) {
            if (job.chosen) account(job);
        }
        report_.made = made_;
        return report_;
    }

private:
    bool isChosen(const Path& manifest) const {
        return std::ranges::any_of(order_.only, [&](const Path& folder) { return isWithin(manifest, folder); });
    }

    /// Does the work for every job that has not failed yet, on all threads.
    void forEachJob(const std::function<void(Job&)>& work) {
        // All threads draw indexes from this one counter, so each job is worked on once. The
        // threads are declared after it and join when destroyed, so the call returns only when
        // every job is through.
        std::atomic<std::size_t> next = 0;
        std::vector<std::jthread> threads(std::max(order_.threads, 1u));
        for (std::jthread& thread : threads) {
            thread = std::jthread([&] {
                for (std::size_t i = next++; i < jobs_.size(); i = next++) {
                    try {
                        if (jobs_[i].error.empty()) work(jobs_[i]);
                    } catch (const std::exception& error) {
                        jobs_[i].error = error.what();
                    }
                }
            });
        }
    }

    void draft(Job& job) {
        job.recipe.outputs = {job.rule.output};  // Stands if planning fails, so that one fault gives one message.
        job.recipe = plan(job.rule, sources_);
        // Set last: if planning throws, the shelf stays empty, which is how `stocked` knows that
        // there is no recipe.
        job.shelf = order_.cache / fingerprint(std::exchange(job.recipe.ingredients, {}));
    }

    void listOutputs() {
        for (Job& job : jobs_) {
            for (const std::string& output : job.recipe.outputs) {
                // An output that is already claimed keeps its first job. If three rules make one
                // file, the second and third name the first, and the first ends up naming the
                // third.
                Job& first = *makers_.emplace(output, &job).first->second;
                if (&first == &job) continue;
                const auto blame = [&](Job& one, const Rule& other) {
                    one.error = engine::format("{}:{} makes {} too", other.manifest.string(), other.line, output);
                };
                blame(job, first.rule);
                blame(first, job.rule);
                break;
            }
        }
    }

    /// The cache's copy of an output, made now if need be. A shelf appears whole or not at all.
    Path stocked(const Job& job, const std::string& output) {
        if (job.shelf.empty()) fail("{} cannot be made", output);
        const auto& outputs = job.recipe.outputs;
        if (!fs::exists(job.shelf)) {
            const std::vector<std::string> contents = job.recipe.make();
            // Filled beside the shelves, then renamed in one step. If another thread or bake put
            // up the same shelf meanwhile, the rename fails, the scratch folder goes and the
            // other's files are used.
            const ScratchFolder scratch(order_.cache);
            for (std::size_t i = 0; i < outputs.size(); ++i)
                writeFile(scratch.path() / std::to_string(i), contents.at(i));
            std::error_code someoneWasFaster;
            fs::rename(scratch.path(), job.shelf, someoneWasFaster);
            ++made_;
        }
        return job.shelf / std::to_string(std::ranges::find(outputs, output) - outputs.begin());
    }

    void deliver(const Job& job) {
        if (!job.chosen) return;
        for (const std::string& output : job.recipe.outputs) install(stocked(job, output), order_.assets / output);
        if (!job.recipe.check) return;
        // Reading may make another job's shelf on the spot, but does not install it.
        job.recipe.check({.has = [this](const std::string& output) { return makers_.contains(output); },
                          .read =
                              [this](const std::string& output) {
                                  if (!makers_.contains(output)) fail("no rule makes {}", output);
                                  return readFile(stocked(*makers_.at(output), output));
                              }});
    }

    /// An asset is a second name for the cache's file, or a copy where the two lie on different disks.
    static void install(const Path& stock, const Path& asset) {
        std::error_code error;
        if (fs::equivalent(stock, asset, error)) return;
        fs::create_directories(asset.parent_path());
        // A link and a copy both need the name to be free. This removes only the name, not the
        // cache's file behind it.
        fs::remove(asset);
        fs::create_hard_link(stock, asset, error);
        if (error) fs::copy_file(stock, asset);
    }

    void sweep() const {
        const Path ledger = order_.assets / kLedger;
        for (const std::string& output : split(fs::exists(ledger) ? readFile(ledger) : "", "\n")) {
            if (makers_.contains(output)) continue;
            std::error_code notEmpty;
            fs::remove(order_.assets / output);
            // Climbs through the folders left empty: a.png in hats/red takes red along, then hats,
            // until one still holds something. The path is relative and runs out before the assets
            // folder itself.
            Path folder = Path(output).parent_path();
            while (!folder.empty() && fs::remove(order_.assets / folder, notEmpty)) folder = folder.parent_path();
        }
        std::string names;
        for (const auto& [output, job] : makers_) names += output + "\n";
        // Written after the removals, so if one throws, the old list is still there for the next
        // bake.
        writeFile(ledger, names);
    }

    void account(const Job& job) {
        ++report_.rules;
        if (job.error.empty()) {
            report_.outputs.insert(report_.outputs.end(), job.recipe.outputs.begin(), job.recipe.outputs.end());
            return;
        }
        const Problem problem{job.rule.manifest, job.rule.line, job.rule.source.string() + ": " + job.error};
        // Several rules from one line often fail on the same source with the same words; that is
        // reported once.
        const auto same = [&](const Problem& other) { return other.message == problem.message; };
        if (std::ranges::none_of(report_.problems, same)) report_.problems.push_back(problem);
    }

    const Order& order_;
    Sources sources_;
    std::vector<Job> jobs_;
    // Points into `jobs_`, which must not grow once this is filled. Failed jobs are listed too, so
    // `sweep` keeps their earlier assets.
    std::map<std::string, Job*> makers_;
    std::atomic<int> made_ = 0;
    Report report_;
};

}  // namespace

Report bakeAssets(const Order& order) { return Baker(order).run(); }

}  // namespace bake
