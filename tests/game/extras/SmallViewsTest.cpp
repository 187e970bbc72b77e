/*
 * Covers three small views: a dialogue that goes on from touch to touch, a notice that a video is
 * not available, and the privacy notice for upright windows. The dialogue gets a layout built by
 * hand, while the other two open with their own. The checks turn on when a touch counts: after a
 * bubble has settled, by where it begins, or by where it ends.
 */
#include "game/extras/ExtrasTest.h"
#include "game/extras/dialogue/DuiHuaView.h"
#include "game/extras/notices/RewardVideoFailView.h"
#include "game/extras/notices/YinSiZhengCeShuPingView.h"

using namespace game;

namespace {

using SmallViewsTest = ExtrasTest;

// Gives the node the name and tag by which the scripts find it, as in bubble#2, and returns the
// added child so that calls can be chained.
Node& addNamed(Node& parent, Node& node, std::string_view name, int tag = 0) {
    node.setName(name);
    node.setTag(tag);
    return parent.addChild(node);
}

TEST_F(SmallViewsTest, EachTouchOnASettledBubbleBringsTheNext) {
    start();
    Node& layout = make<Node>();
    Node& bubbles = addNamed(layout, make<Node>(), "duihua");
    addNamed(layout, make<Node>(), "trimming");
    // Three lines of a talk, the second from the other side.
    for (const auto& [number, tail, line] : {std::tuple{1, "left", "13"}, {2, "right", "14"}, {3, "left", "16"}}) {
        // The tag is the place in the talk: bubble 1 comes first and bubble 3 last.
        Node& bubble = addNamed(bubbles, make<Sprite>(format("kit/bubble/large_{}.png", tail)), "bubble", number);
        bubble.setPosition({512, 384});
        Label& words = bubble.add<Label>(TextStyle{.fontSize = 34, .box = {466, 156}});
        words.setKey(line);
        words.setPosition(bubble.size().centre());
    }
    open<DuiHuaView>(layout).addDuiHua(1);
    // The first tap comes while bubble 1 is still arriving and is ignored, and so is the one 0.7
    // seconds into the change to bubble 2. If either counted, the talk would be further on than
    // bubble 2 at the end.
    play(R"(expect not shown trimming
            tap 50 400
            wait 1.2
            shot dialogue
            expect shown bubble#1
            expect not shown bubble#2
            tap 50 400
            wait 0.7
            tap 50 400
            wait 1.2
            shot dialogue-next
            expect not shown bubble#1)");
    EXPECT_EQ(shown("bubble#2").position(), (Vec2{512, 384}));
    // Touches on a bubble count like those beside it. The last tap finds no bubble left and must
    // do no harm.
    play("tap bubble\nwait 1.1\ntap bubble#3\nwait 1.1\nexpect not shown bubble\ntap 50 400");
}

TEST_F(SmallViewsTest, OnlyATouchThatBeginsOnOkClosesTheVideoNotice) {
    start();
    open<RewardVideoFailView>();
    // Where the finger lifts does not matter: ending on the button keeps the notice open, and
    // beginning there closes it even if the finger lifts elsewhere.
    play(R"(wait 0.6
            shot no-video
            drag 50 400 ok
            expect shown RewardVideoFailView
            drag ok 50 400
            expect not shown RewardVideoFailView)");
}

TEST_F(SmallViewsTest, TheUprightPrivacyButtonOpensThePolicy) {
    prepare({.size = {720, 1280}});
    start();
    open<YinSiZhengCeShuPingView>();
    const Vec2 place = shown("yinsizhengce/Sprite#2").worldPosition();
    // 360 is the middle of the 720 wide window, and y counts from the bottom, so the button sits
    // low in the centre.
    EXPECT_NEAR(place.x, 360, 1);
    EXPECT_LT(place.y, 200);
    // Unlike the video notice, this button needs the finger to lift on it as well, so dragging
    // away from it opens nothing.
    play(R"(shot privacy-upright
            expect not shown yinsizhengce/Sprite#1
            drag yinsizhengce/Sprite#2 360 900
            expect not shown YinSiZhengCeKuangView
            tap yinsizhengce/Sprite#2
            expect shown YinSiZhengCeKuangView)");
}

}  // namespace
