// Draws the wardrobe as the game draws it, for the artists to look over.

#include "engine/assets/Assets.h"
#include "engine/skeleton/Skeleton.h"
#include "game/app/flow/ScreenManager.h"
#include "game/app/layers/MainLayer.h"
#include "game/areas/home/JiaView.h"
#include "game/areas/home/dressing/Wearing.h"
#include "game/data/OutfitSlots.h"
#include "playtest/Playtest.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace game;

namespace {

constexpr Size kPageSize{2000, 1260};
constexpr int kGirls = DataManager::kGirls;

/// The girl in what `DataManager` says that she wears.
class Mannequin final : public SaveFaceView {
public:
    void onRun() override {
        setUINode(&add<Node>());
        Node& girl = getUINode()->addChild(Layout::load("doll/girl.csb"));
        girl.setName("girl");
        girl.setAnchor({0.5f, 0.53f});
        drawOutfit();
        addJueSeYanSe(girl);
    }
};

/// Lays figures out in a grid, and writes a page whenever one is full.
class Sheet {
public:
    Sheet(playtest::Playtest& game, std::string stem, int columns, int rows)
        : game_(game), stem_(std::move(stem)), columns_(columns), rows_(rows) {}

    void add(Node& figure, float scale) {
        const int place = count_++ % (columns_ * rows_);
        const auto middle = [](int index, int of) {
            return (static_cast<float>(index) + 0.5f) / static_cast<float>(of);
        };
        page_->addChild(figure).setScale(scale);
        figure.setPosition(kPageSize.at({middle(place % columns_, columns_), 1 - middle(place / columns_, rows_)}));
        if (place + 1 == columns_ * rows_) finishPage();
    }

    /// Adds as much of a mannequin as fills a cell, around that y of the drawings.
    void addDetail(Node& figure, float y) {
        const Size cell{kPageSize.width / static_cast<float>(columns_), kPageSize.height / static_cast<float>(rows_)};
        Node& girl = figure.firstChild().firstChild();
        girl.setAnchor({0.5f, 1 - y / girl.size().height});
        girl.setPosition(cell.centre());
        auto& cutting = make<RenderTexture>(cell);
        cutting.capture({&figure});
        add(cutting, 1);
    }

    void finishPage() {
        if (page_->children().empty()) return;
        // Long enough for the skirts that sway to be caught in mid-swing.
        game_.wait(0.7);
        game_.shot(format("{}-{}.png", stem_, ++pages_));
        page_->removeAllChildren();
    }

private:
    playtest::Playtest& game_;
    std::string stem_;
    int columns_;
    int rows_;
    int count_ = 0;
    int pages_ = 0;
    Ref<Node> page_ = runningScene().add<Node>();
};

std::vector<GOUMAI_TYPE> wearables() {
    std::vector<GOUMAI_TYPE> items;
    for (const GOUMAI_TYPE& item : GouMaiManager::getInstance()) {
        if (std::ranges::count(kOutfitSlots, item.name, &OutfitSlot::category) > 0) items.push_back(item);
    }
    return items;
}

/// The next of the three girls in those items, put on by the home's own rules.
Node& dressedIn(const std::vector<GOUMAI_TYPE>& items) {
    DataManager& data = DataManager::getInstance();
    data.setXuanZeJueSe(data.chosenGirl() % kGirls + 1);
    for (const OutfitSlot& slot : kOutfitSlots) slot.wear(0);
    for (const GOUMAI_TYPE& item : items) wearOrTakeOff(item, *MainLayer::getInstance().getUINode()->as<JiaView>());
    return make<Mannequin>();
}

Node* skeletonOf(Node& figure) {
    for (Node* node : figure.subtree()) {
        if (node->as<Skeleton>()) return node;
    }
    return nullptr;
}

void drawEveryItem(Sheet sheet) {
    for (const GOUMAI_TYPE& item : wearables()) sheet.add(dressedIn({item}), 0.54f);
    sheet.finishPage();
}

void drawRandomOutfits(Sheet sheet) {
    constexpr int kOutfits = 20;
    constexpr int kPicksEach = 9;
    const std::vector<GOUMAI_TYPE> all = wearables();
    for (int outfit = 0; outfit < kOutfits; ++outfit) {
        std::vector<GOUMAI_TYPE> picks(kPicksEach);
        for (GOUMAI_TYPE& pick : picks) pick = all[chance().below(static_cast<int>(all.size()))];
        sheet.add(dressedIn(picks), 0.84f);
    }
}

/// The items whose category's key ends in one of those words, each in its first colour.
std::vector<GOUMAI_TYPE> wearablesLike(std::initializer_list<std::string_view> words) {
    std::vector<GOUMAI_TYPE> items;
    for (const GOUMAI_TYPE& item : wearables()) {
        const bool recoloured = !items.empty() && items.back().name == item.name && items.back().id == item.id;
        if (!recoloured && std::ranges::any_of(words, [&](auto word) { return item.name.ends_with(word); }))
            items.push_back(item);
    }
    return items;
}

/// Every item of one list with every item of the other, seen closely around that height of the figure.
void drawPairs(Sheet sheet, const std::vector<GOUMAI_TYPE>& firsts, const std::vector<GOUMAI_TYPE>& seconds, float y) {
    for (const GOUMAI_TYPE& first : firsts) {
        for (const GOUMAI_TYPE& second : seconds) sheet.addDetail(dressedIn({first, second}), y);
    }
    sheet.finishPage();
}

/// A row for each dress that moves: its still, its skeleton at rest, and three moments a second apart.
void drawSkeletons(Sheet sheet, playtest::Playtest& game) {
    constexpr float kScale = 0.84f;
    constexpr int kMoments = 3;
    for (const GOUMAI_TYPE& item : wearablesLike({"langman_yifu", "chunguniang_lianyiqun", "wuhui_lianyiqun"})) {
        if (!skeletonOf(dressedIn({item}))) continue;
        // The still is named like the list icon, and the skeleton like the still.
        const std::string icon = WuPinManager::getInstance().getWuPinPng_ui(item.name, item.id, item.yanSe);
        const std::size_t folder = icon.find("_ui/") + 4, name = icon.rfind("/sp_") + 4, end = icon.rfind("_ui");
        const std::string still = format("sp_zhuangban/sp_zhuangban/{}_1.png", icon.substr(folder, end - folder));
        const std::string armature = format("anim_{}_1_armature", icon.substr(name, end - name));
        for (Node* standIn : std::initializer_list<Node*>{&make<Sprite>(still), &make<Skeleton>(armature)}) {
            Node& figure = dressedIn({item});
            Node& playing = *skeletonOf(figure);
            playing.parent()->addChild(*standIn);
            playing.removeFromParent();
            sheet.add(figure, kScale);
        }
        for (int moment = 0; moment < kMoments; ++moment) {
            game.wait(1);
            sheet.add(dressedIn({item}), kScale);
        }
    }
    sheet.finishPage();
}

void drawMakeUp(Sheet sheet) {
    constexpr int kLooks = 8;
    for (int girl = 1; girl <= kGirls; ++girl) {
        for (const std::string_view layer :
             {"meimao", "yanjing", "yanxian", "yanying", "jiemao", "saihong", "kouhong"}) {
            for (int look = 1; look <= kLooks; ++look) {
                auto& face = Layout::load("doll/closeup.csb").child<Sprite>("face");
                face.setImage(format("sp_zhuangban/sp8/sp_face{}.png", girl));
                face.child<Sprite>(layer).setImage(
                    format("sp_zhuangban/sp8/sp_{}{}.png", layer == "yanjing" ? "tongkong" : layer, look));
                sheet.add(face, 0.62f);
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) try {
    playtest::Options options{.size = kPageSize, .draw = true};
    std::string folder;
    CLI::App app("Draws every item worn, random outfits, pieces that meet, the skeletons and the make-up.", "outfits");
    app.add_option("folder", folder, "Where the sheets go")->required()->check(CLI::ExistingDirectory);
    app.add_option("--seed", options.seed, "Picks the outfits");
    CLI11_PARSE(app, argc, argv);

    playtest::Playtest game(options);
    game.start();
    DataManager::getInstance().setXuanZeJueSe(kGirls);
    ScreenManager::getInstance().changeScene(SCENE_JIA, false);
    game.clearStage();
    drawEveryItem({game, folder + "/worn", 8, 3});
    drawRandomOutfits({game, folder + "/outfits", 5, 2});
    drawPairs({game, folder + "/heads", 7, 4}, wearablesLike({"toufa"}), wearablesLike({"maozi", "toushi"}), 80);
    drawPairs({game, folder + "/hats", 7, 4}, wearablesLike({"maozi"}), wearablesLike({"toushi"}), 80);
    drawPairs({game, folder + "/feet", 14, 7}, wearablesLike({"xiayi"}), wearablesLike({"_xie", "xiezi"}), 560);
    drawSkeletons({game, folder + "/skeletons", 5, 2}, game);
    drawMakeUp({game, folder + "/make-up", 8, 7});
    return assets().takeMissing().empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "outfits: " << error.what() << '\n';
    return 1;
}
