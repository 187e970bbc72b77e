#include "playtest/monkey/Monkey.h"

#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "game/app/layers/MainLayer.h"
#include "game/app/layers/UiLayer.h"
#include "game/areas/home/garden/Growth.h"
#include "game/areas/quests/RenWuManager.h"
#include "game/data/economy/Catalogue.h"
#include "game/data/economy/JinBiManager.h"
#include "game/data/economy/XingXingManager.h"
#include "game/framework/guide/XinShouManager.h"
#include "game/framework/views/BaseView.h"
#include "playtest/Commands.h"
#include "playtest/Selector.h"

#include <algorithm>

namespace playtest {

using namespace game;

namespace {

constexpr int kLongestSpell = 500;
/// A new game's first spell may end anywhere in the tutorial.
constexpr int kLongestFirstSpell = 1500;
/// Enough to follow the whole tutorial, with many wrong guesses.
constexpr int kMostStepsToMap = 600;
/// Far more than any screen needs: something is piling up.
constexpr std::size_t kMostNodes = 20'000;

/// The buttons by which a player leaves a dialog or a screen, or gets on with the opening.
constexpr std::string_view kWaysOut[] = {"agree",   "close",  "ditu",   "fanhui", "girl", "jixu",    "kaishi",
                                         "queding", "queren", "quxiao", "start",  "sure", "tiaoguo", "tuichu"};

std::string words(Vec2 point) { return format("{} {}", static_cast<int>(point.x), static_cast<int>(point.y)); }
CURRENTSCENE scene() { return ScreenManager::getInstance().getCurrentScene(); }
bool isShown(std::string_view selector) { return selectShown(runningScene(), selector) != nullptr; }

}  // namespace

Monkey::Monkey(std::uint64_t seed, bool draw, std::ostream& journal)
    : random_(seed),
      game_({.size = oneOf<Size>({{1024, 768}, {1280, 720}, {1680, 720}}),
             .seed = seed,
             .language = std::to_string(random_.from(1, 13)),
             .draw = draw}),
      journal_(journal) {
    const Options& options = game_.options();
    journal_ << format("# playtest --seed {} --size {}x{} --language {}\n", seed, static_cast<int>(options.size.width),
                       static_cast<int>(options.size.height), options.language);
}

void Monkey::play(CURRENTSCENE area, int events) {
    const auto tellViews = [this] {
        journal_ << "# seen:";
        for (const std::string& view : seen_) journal_ << ' ' << view;
        journal_ << '\n';
    };
    try {
        if (area != SCENE_NONE) inventSave(area);
        perform(format("answer getBannerHeight {}", oneOf({0, 50, 90})));
        launch();
        while (events > 0) {
            if (area > SCENE_DITU) enter(area);
            const int longest = XinShouManager::getInstance().isRunning() ? kLongestFirstSpell : kLongestSpell;
            for (int spell = random_.from(1, longest); spell > 0 && events > 0; --spell, --events) randomEvent();
            findWorldMap();
        }
    } catch (...) {
        tellViews();
        throw;
    }
    tellViews();
}

void Monkey::perform(const std::string& command) {
    journal_ << command << std::endl;
    if (const Reply reply = execute(game_, command); !reply.ok) throw Failure(reply.json);
    if (game_.isStarted()) checkHealth();
}

void Monkey::checkHealth() {
    if (const auto missing = assets().takeMissing(); !missing.empty()) throw Failure("missing: " + missing.front());
    if (JinBiManager::getInstance().getJinBiNum() < 0) throw Failure("she owes coins");
    if (XingXingManager::getInstance().getXingXing() < 0) throw Failure("she owes stars");
}

/// Which screens, dialogs and badges a run has come to, by their class.
void Monkey::noteViews() {
    for (Node* node : runningScene().subtree()) {
        if (node->as<BaseView>() && node->isShown()) seen_.insert(classOf(*node));
    }
}

/// On the world map nothing is left of the screens that came before.
void Monkey::checkNothingLingers() {
    const XinShouManager& guide = XinShouManager::getInstance();
    const bool isGuided = guide.isRunning() || guide.isGardenRunning();
    if (MainLayer::getInstance().children().size() != 1) throw Failure("two screens are open at once");
    if (!game_.audio.loops.empty()) throw Failure("still sounding: " + game_.audio.loops.begin()->second);
    if (!isGuided && (aim_.atHint() || isShown("XinShouTiShiView"))) throw Failure("a hint is left behind");
}

// Finding the way.

void Monkey::inventSave(CURRENTSCENE area) {
    for (const char* key : {"yinsi_agree", "goumai_icon_chongwu_id_1_yanse_0_open"})
        perform(format("set {} true", key));
    perform(format("set xinshou {}", static_cast<int>(kTutorialDone)));
    perform(format("set xuanze_juese {}", random_.from(1, 3)));
    perform(format("set jinbi {}", oneOf({150, 3000, 500'000, 500'000})));
    perform(format("set xingxing {}", oneOf({5, 40, 5000})));
    // At level 2 the map begins the garden's tutorial.
    perform(format("set dengji {}", area == SCENE_DITU ? 2 : oneOf({0, 1, 3, 10, 30})));
    perform(format("set dengji_jingyan {}", oneOf({0, 95})));
    inventGarden();
    inventWork();
    if (random_.below(2) == 0) inventTask();
}

/// Pots at every stage, some of them in want, so that each of the garden's pickers has its turn.
void Monkey::inventGarden() {
    constexpr int kPots = 3, kKinds = 8, kPests = 4;
    for (int pot = 1; pot <= kPots; ++pot) {
        const int stage = random_.from(kEmptyPot, kPotted);
        const int seed = stage == kEmptyPot ? 0 : random_.from(1, kKinds);
        const int need = stage == kEmptyPot || stage >= kBloom ? kNoNeed : random_.from(kNoNeed, kWater);
        const int item = need == kFertiliser ? seed : need == kWeeds || need == kInsects ? random_.from(1, kPests) : 0;
        const auto begun = game_.options().clock - random_.from(0, 40);
        for (const auto& [field, value] : {std::pair<const char*, std::int64_t>{"leixing", seed},
                                           {"jieduan", stage},
                                           {"zuzhi", need},
                                           {"zuzhi_id", item},
                                           {"kaishishijian", begun},
                                           {"huapen", stage == kPotted ? random_.from(1, kKinds) : 0}}) {
            perform(format("set hua_id_{}_{} {}", pot, field, value));
        }
    }
}

/// The stands built or not, and the cooking lessons had or not.
void Monkey::inventWork() {
    for (const char* stand : {"gongzuo_hanbao", "gongzuo_regou"})
        perform(format("set {} {}", stand, oneOf({"true", "false"})));
    perform(format("set xinshou_bingjiling {}", oneOf({kIceCreamUnseen + 0, kIceCreamDone + 0})));
    perform(format("set xinshou_hanbao {}", oneOf({kBurgerUnseen + 0, kBurgerDone + 0})));
}

/// A task open, and in the wardrobe what it asks for, in as few things as will do, so that a show is within reach.
void Monkey::inventTask() {
    constexpr int kTasks = 20;
    const int task = random_.from(1, kTasks);
    perform(format("set renwu_id {}", task));
    // The game is not running yet, so the tasks and the catalogue are read as they are written.
    RenWuManager tasks;
    std::vector<int> wanted = tasks.find(task)->shuXing;
    // Two of a kind, such as two dresses, cannot be worn together.
    std::set<std::string_view> kinds;
    const auto kindOf = [](const Category& category) { return category.key.substr(category.key.rfind('_') + 1); };
    while (!wanted.empty()) {
        const auto meets = [&wanted](const Category::Item& item) {
            return std::ranges::count_if(wanted, [&item](int style) { return std::ranges::count(item.styles, style); });
        };
        std::vector<std::pair<const Category*, int>> best;
        long most = 1;
        for (const Category& category : catalogue()) {
            if (kinds.contains(kindOf(category))) continue;
            for (int id = 1; id <= std::ssize(category.items); ++id) {
                const long count = meets(category.items[id - 1]);
                if (count > most) {
                    best.clear();
                    most = count;
                }
                if (count == most) best.emplace_back(&category, id);
            }
        }
        if (best.empty()) break;
        const auto [category, id] = best[random_.below(std::ssize(best))];
        const Category::Item& item = category->items[id - 1];
        const int colour = item.colours.empty() ? 0 : item.colours[random_.below(std::ssize(item.colours))];
        perform(format("set goumai_{}_id_{}_yanse_{}_open true", category->key, id, colour));
        kinds.insert(kindOf(*category));
        std::erase_if(wanted, [&item](int style) { return std::ranges::count(item.styles, style) > 0; });
    }
}

void Monkey::launch() {
    perform("start");
    // Most launches go straight through the opening, which would otherwise use up the events.
    if (scene() != SCENE_LOGO || random_.below(4) == 0) return;
    for (const char* command : {"host onSplashClose", "wait 6", "tap start", "wait 5"}) perform(command);
}

void Monkey::enter(CURRENTSCENE area) {
    // Something may open over the map at any moment.
    for (int tries = 0; tries < 5 && scene() != area; ++tries) {
        findWorldMap();
        const std::string place = format("DiTuView/step#{}", area - SCENE_DITU);
        for (const char* command : {"reveal", "tap"}) perform(format("{} {}", command, place));
        perform("wait 4.5");
    }
    if (scene() != area) throw Failure("the world map does not lead to the area");
}

void Monkey::findWorldMap() {
    journal_ << "# looking for the world map\n";
    if (runningScene().subtree().size() > kMostNodes) throw Failure("nodes are piling up");
    for (int step = 0; step < kMostStepsToMap; ++step) {
        // A host does close what it has opened.
        if (scene() == SCENE_LOGO) perform("host onSplashClose");
        if (isShown("RewardVideoLoadingView")) perform("host onRewardVideoClose");
        // Some buttons start their wait afresh at every tap.
        perform(random_.below(5) == 0 ? "wait 2.5" : "wait 0.6");
        noteViews();
        if (isWorldMapInHand()) return checkNothingLingers();
        if (isShown("LoadingView")) continue;
        std::optional<Vec2> point = random_.below(3) > 0 ? aim_.atHint() : std::nullopt;
        if (!point && random_.below(4) > 0) point = aim_.atOneOf(kWaysOut);
        perform("tap " + words(point ? *point : aim_.atSomething()));
    }
    throw Failure("a dead end: the world map cannot be reached");
}

/// The map must not only be there, but follow a finger.
bool Monkey::isWorldMapInHand() {
    const Weak<Node> place = selectShown(runningScene(), "DiTuView/step");
    if (!place || scene() != SCENE_DITU || !UiLayer::getInstance().children().empty()) return false;
    const Vec2 before = place->worldPosition();
    const Vec2 middle = windowSize().centre();
    perform("down " + words(middle));
    bool follows = false;
    for (const Vec2 way : {Vec2{60, 60}, Vec2{-60, -60}}) {
        perform("move " + words(middle + way));
        follows = follows || (place && (place->worldPosition() - before).length() > 1);
    }
    perform("up " + words(middle - Vec2{60, 60}));
    return follows;
}

// The events.

void Monkey::randomEvent() {
    static constexpr std::pair<int, void (Monkey::*)()> kPerThousand[] = {
        {610, &Monkey::tap},       {70, &Monkey::tapInAHurry}, {120, &Monkey::drag},     {40, &Monkey::rub},
        {40, &Monkey::hold},       {20, &Monkey::back},        {15, &Monkey::jumpClock}, {15, &Monkey::leaveForAWhile},
        {60, &Monkey::hostReport}, {8, &Monkey::idle},         {2, &Monkey::restart},
    };
    int lot = random_.below(1000);
    for (const auto& [share, event] : kPerThousand) {
        lot -= share;
        if (lot >= 0) continue;
        (this->*event)();
        break;
    }
    if (const char* pause = oneOf<const char*>({nullptr, nullptr, nullptr, "0.1", "0.1", "0.3", "0.6", "1.1"}))
        perform(format("wait {}", pause));
    if (scene() < SCENE_DITU && random_.below(8) == 0) getOnWithOpening();
    noteViews();
}

/// The opening screens want patience, and by chance alone the tutorial behind them would hardly ever be played.
void Monkey::getOnWithOpening() {
    constexpr std::string_view kWaysOn[] = {"agree", "close", "girl", "kaishi", "start"};
    if (scene() == SCENE_LOGO) perform("host onSplashClose");
    if (const std::optional<Vec2> point = aim_.atOneOf(kWaysOn)) perform("tap " + words(*point));
    perform("wait 2.5");
}

void Monkey::tap() {
    const std::optional<Vec2> hint = random_.below(3) == 0 ? aim_.atHint() : std::nullopt;
    perform("tap " + words(hint ? *hint : random_.below(10) == 0 ? aim_.anywhere() : aim_.atSomething()));
}

void Monkey::tapInAHurry() {
    const std::string command = "tap " + words(aim_.atHint().value_or(aim_.atSomething()));
    for (int taps = random_.from(2, 4); taps > 0; --taps) perform(command);
}

/// A flick or a carry, which lifts while it moves, so that lists coast.
void Monkey::drag() {
    const Vec2 from = aim_.atSomething();
    const Vec2 to = random_.below(2) == 0 ? aim_.atSomething() : aim_.anywhere();
    perform("down " + words(from));
    const int steps = random_.from(1, 8);
    for (int step = 1; step <= steps; ++step) perform("move " + words(mix(from, to, 1.f * step / steps)));
    perform("up " + words(to));
}

/// Takes something up and scrubs about with it.
void Monkey::rub() {
    perform("down " + words(aim_.atSomething()));
    for (int strokes = random_.from(5, 40); strokes > 0; --strokes) perform("move " + words(aim_.atSomething()));
    perform("up " + words(aim_.atSomething()));
}

/// The finger stays down while the world moves on.
void Monkey::hold() {
    Vec2 point = aim_.atHint().value_or(aim_.atSomething());
    perform("down " + words(point));
    if (random_.below(2) == 0) perform("move " + words(point = aim_.atSomething()));
    (this->*oneOf({&Monkey::back, &Monkey::leaveForAWhile, &Monkey::hostReport, &Monkey::jumpClock}))();
    perform(format("wait {}", oneOf({"0.5", "2", "4"})));
    if (random_.below(8) > 0) perform("up " + words(point));
}

void Monkey::back() { perform("back"); }

void Monkey::leaveForAWhile() {
    perform("background");
    if (random_.below(2) == 0) hostReport();
    if (random_.below(2) == 0) jumpClock();
    perform("foreground");
}

void Monkey::hostReport() {
    perform(
        format("host {}", oneOf({"onRewardVideoClose", "onRewardVideoCloseComplete", "onRewardVideoSuccess",
                                 "noNetwork", "isNetwork", "onBannerSuccess", "onBannerClose", "onInterstitialSuccess",
                                 "onInterstitialCloseComplete", "onSplashClose", "setAppList", "setAppList a,,b"})));
}

void Monkey::jumpClock() {
    constexpr int kHour = 3600, kDay = 24 * kHour;
    perform(format("skip {}", oneOf({60, 600, kHour, 8 * kHour, kDay, 31 * kDay, 400 * kDay, -kHour, -40 * kDay})));
}

void Monkey::idle() { perform(format("wait {}", oneOf({3, 6, 12, 40}))); }

void Monkey::restart() {
    perform("stop");
    launch();
}

}  // namespace playtest
