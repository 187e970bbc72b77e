#pragma once

#include "game/areas/home/JiaView.h"
#include "game/areas/home/dressing/JiaZhuangBanView.h"
#include "play/EconomyTest.h"

namespace game {

/// An item of the catalogue; its category lacks the "icon_" that they all begin with.
struct Item {
    std::string category;
    int id = 1;
    int colour = 0;
};

inline std::string owning(std::initializer_list<Item> items) {
    std::string script;
    for (const auto& [category, id, colour] : items)
        script += format("set goumai_icon_{}_id_{}_yanse_{}_open true\n", category, id, colour);
    return script;
}

inline std::string at(Vec2 point) { return format("{} {}", static_cast<int>(point.x), static_cast<int>(point.y)); }
inline Vec2 middleOf(const Node& node) { return node.worldBox().centre(); }

/// A player at home, who dresses by touch.
class HomeTest : public EconomyTest {
protected:
    void goHome(const std::string& stored) {
        resume(stored);
        play("tap ZhuUIView/home\nwait 4\nexpect scene 6");
    }
    void goHomeWithEverything() {
        goHome("");
        for (GOUMAI_TYPE& item : GouMaiManager::getInstance()) item.open = true;
        home().addChongWu();
    }
    void openPanel() { play("tap JiaView/chongwu\nwait 1.2"); }

    JiaView& home() { return *shown("JiaView").as<JiaView>(); }
    JiaZhuangBanView& panel() { return *shown("JiaZhuangBanView").as<JiaZhuangBanView>(); }

    /// Drags the list until that cell, counted from 0, can be tapped.
    ListIconView& scrollTo(ListView& list, int index) {
        // The table shows the list; its region is drawn at the window's scale, not the layout's.
        const Rect region = list.ui("quyu").firstChild().worldBox();
        const Rect wellInside = Rect::around(region.centre(), {region.width - 16, region.height - 16});
        const Vec2 middle = region.centre();
        ListIconView& cell = *list.cells().at(index);
        for (int drags = 0; drags < 60 && !(cell.isRunning() && wellInside.contains(middleOf(cell))); ++drags) {
            const bool forwards = std::ranges::any_of(list.cells().begin(), list.cells().begin() + index,
                                                      [](const auto& earlier) { return earlier->isRunning(); });
            const Vec2 way = (region.height > 2 * region.width ? Vec2{0, 140} : Vec2{-190, 0}) * (forwards ? 1 : -1);
            play(format("drag {} {}\nwait 0.1", at(middle), at(middle + way)));
        }
        return cell;
    }
    void filter(std::string_view list, int number) {
        play(format("tap {}\nwait 0.6", at(middleOf(scrollTo(panel().child<ListView>(list), number - 1)))));
    }
    /// Taps the listed item, and tells whether it is ticked afterwards.
    bool tapItem(int index) {
        const Node& slot = *scrollTo(panel(), index / 2).ui("zhuangban").findByTag(index % 2 + 1);
        play(format("tap {}\nwait 0.3", at(middleOf(slot))));
        return slot.find("duigou") != nullptr;
    }
    std::vector<std::string> listed() {
        std::vector<std::string> items;
        while (const GOUMAI_TYPE* item = panel().itemAt(static_cast<int>(items.size())))
            items.push_back(format("{} {} {}", item->name.substr(5), item->id, item->yanSe));
        return items;
    }
};

}  // namespace game
