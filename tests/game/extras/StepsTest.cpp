#include "engine/particles/ParticleSystem.h"
#include "game/app/layers/EffectLayer.h"
#include "game/extras/ExtrasTest.h"
#include "game/extras/steps/StepViews.h"

using namespace game;

namespace {

constexpr int kSteps = 3;

Node& addNamed(Node& parent, Node& node, std::string_view name, int tag = 0) {
    node.setName(name);
    node.setTag(tag);
    return parent.addChild(node);
}

/// A level that puts three gifts on show, one a step, with a mark under each that is ticked once it stands there.
struct GiftShelf final : StepView {
    void onRun() override {
        loadBackground("6_bj.csb");
        setUINode(&add<Node>());
        for (int gift = 1; gift <= kSteps; ++gift) {
            const float x = windowSize().width * (0.25f * static_cast<float>(gift));
            auto& shown = addNamed(*getUINode(), make<Sprite>(format("daily/gift{}.png", gift)), "gift", gift);
            shown.setPosition({x, windowSize().height * 0.55f});
            shown.setScale(1.4f);
            shown.setVisible(false);
            auto& mark = addNamed(*getUINode(), make<Sprite>("kit/mark/socket.png"), "mark", gift);
            mark.setPosition({x, windowSize().height * 0.55f - 130});
        }
    }
    void onChangeStep(GAME_STEP made) override {
        heard.emplace_back(made, step());
        for (Node* node : getUINode()->children()) {
            if (node->tag() > made) continue;
            if (node->name() == "gift") node->setVisible(true);
            if (auto* mark = node->as<Sprite>(); mark && node->name() == "mark") mark->setImage("kit/mark/done.png");
        }
    }

    /// Each step that the hook heard, and the view's step meanwhile.
    std::vector<std::pair<int, int>> heard;
};

/// The tray of that level. The tool whose tag is the step leads on to the next one.
struct GiftTray final : StepToolView {
    explicit GiftTray(GiftShelf& shelf) : shelf(shelf) {}

    void onRun() override {
        setUINode(&add<Node>());
        const Vec2 middle = windowSize().at({0.5f, 0}) + Vec2{0, 80};
        addNamed(*getUINode(), make<Sprite>("kit/card/row_pink.png"), "bg").setPosition(middle);
        Node& group = addNamed(addNamed(*getUINode(), make<Node>(), "tool"), make<Node>(), "tool1");
        // The gifts lie in the tray in another order than they are asked for.
        for (const auto& [gift, x] : {std::pair{3, -220}, {1, 0}, {2, 220}}) {
            auto& tool = addNamed(group, make<Sprite>(format("daily/gift{}.png", gift)), "present", gift - 1);
            tool.setPosition(middle + Vec2{static_cast<float>(x), 0});
            tool.setScale(0.7f);
        }
    }
    void onToolClick(const Touch&) override {
        if (getClickNode()->tag() != step()) return addClickNOAction(*getClickNode());
        changeStep(GAME_STEP{step() + 1});
    }
    void onChangeStep(GAME_STEP next) override {
        if (shelf) shelf->changeStep(next);
        if (next == kSteps) add<StepEndView>();
    }

    Weak<GiftShelf> shelf;
};

class StepsTest : public ExtrasTest {
protected:
    void SetUp() override {
        prepare({.size = {1680, 720}});
        start();
        shelf = open<GiftShelf>();
        tray = open<GiftTray>(*shelf);
    }
    /// The systems of the end of a level that are still on the effect layer.
    static std::vector<Node*> confetti() {
        std::vector<Node*> systems = EffectLayer::getInstance().children();
        std::erase_if(systems, [](Node* node) {
            const auto* system = node->as<ParticleSystem>();
            return !system || !system->file().starts_with("particle/jieshu/");
        });
        return systems;
    }

    Weak<GiftShelf> shelf;
    Weak<GiftTray> tray;
};

TEST_F(StepsTest, EachRightToolLeadsOnAndTheLastEndsTheLevel) {
    EXPECT_EQ(shelf->step(), 0);
    play(R"(tap present#0
            tap present#1
            expect shown gift#2
            expect not shown gift#3
            expect image mark#2 kit/mark/done.png
            expect image mark#3 kit/mark/socket.png
            events
            tap present#2
            expect sound guankajieshu.mp3
            wait 0.9
            shot steps-end)");
    EXPECT_EQ(tray->step(), kSteps);
    // The hook hears a step once the view stands on it, and hears the current one again when it is asked.
    shelf->changeStep(GAME_STEP{kSteps});
    const std::vector<std::pair<int, int>> heard{{1, 1}, {2, 2}, {3, 3}, {3, 3}};
    EXPECT_EQ(shelf->heard, heard);

    // Two fountains rise from the middle of the bottom edge, at the size that fits the window, and run dry.
    const std::vector<Node*> fountains = confetti();
    ASSERT_EQ(fountains.size(), 2U);
    for (const Node* fountain : fountains) {
        EXPECT_EQ(fountain->position(), (Vec2{840, 0}));
        EXPECT_FLOAT_EQ(fountain->scaleX(), 720.0f / 768);
    }
    play("wait 4");
    EXPECT_TRUE(confetti().empty());
}

TEST_F(StepsTest, AWrongToolShakesItsHeadAndTheStepStays) {
    Node& wrong = shown("present#2");
    const Vec2 home = wrong.position();
    play(R"(events
            tap present#2
            wait 0.2
            shot steps-wrong
            expect sound cuowutishi.mp3
            expect not sound guankajieshu.mp3)");
    EXPECT_GT(wrong.rotation(), 10);
    // Another tap shakes it from the start: the first shake alone would be over by now.
    play("wait 0.1\ntap present#2\nwait 0.75");
    EXPECT_LT(wrong.rotation(), -5);
    play("wait 0.2");
    EXPECT_NEAR(wrong.rotation(), 0, 0.01);
    EXPECT_EQ(wrong.position(), home);
    EXPECT_EQ(tray->step(), 0);
    EXPECT_TRUE(shelf->heard.empty());

    // A tool that rocked for ever stops when it shakes its head, and stays level.
    tray->setClickNode(&wrong);
    tray->onToolClickShake();
    play("wait 0.7\ntap present#2\nwait 1");
    EXPECT_NEAR(wrong.rotation(), 0, 0.01);
    play("wait 1");
    EXPECT_NEAR(wrong.rotation(), 0, 0.01);
    play("tap present#0\nexpect shown gift#1\nexpect not shown gift#2");
}

}  // namespace
