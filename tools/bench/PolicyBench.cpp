// Reading the privacy policy from the server's answer: one twice as long against one, which a single pass over the
// text keeps near 2.

#include "bench/Comparison.h"
#include "game/app/privacy/YinSiZhengCeManager.h"

namespace {

/// An entity and a tag, over and over on one line, as a hostile server may send them.
constexpr std::string_view kMarks = "x&;<i>";
constexpr int kRepeats = 20'000;
constexpr int kRounds = 21;
constexpr double kLimit = 3;

/// The answer that carries a policy of that many repeats.
engine::HttpResponse answerWith(int repeats) {
    std::string body = R"({"data": {"p_content": ")";
    for (int i = 0; i < repeats; ++i) body += kMarks;
    return {.status = 200, .body = body + "\"}}"};
}

void policyTwiceAsLong(benchmark::State& state) {
    const auto reading = [](engine::HttpResponse answer) {
        return [answer = std::move(answer)] {
            game::YinSiZhengCeManager policy;
            policy.onResponseCallback(answer);
            benchmark::DoNotOptimize(policy.getYinSiNeiRong());
        };
    };
    bench::compare(state, kLimit, reading(answerWith(2 * kRepeats)), reading(answerWith(kRepeats)));
}

BENCHMARK(policyTwiceAsLong)->Iterations(kRounds)->Unit(benchmark::kMillisecond);

}  // namespace
