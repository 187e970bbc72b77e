/*
 * Empties the scene of a started game and makes a temporary folder a source of assets, so that
 * tests can write pictures and layouts there and load them by their plain names.
 */
#include "game/framework/FrameworkTest.h"

#include "engine/assets/Assets.h"

using namespace game;

void FrameworkTest::SetUp() {
    prepare({.size = kWindow});
    launch();
}

void FrameworkTest::launch() {
    game().start();
    // What the opening screens ask for and play is the matter of their own tests.
    assets().takeMissing();
    game().audio.played.clear();
    assets().addSearchPath(std::filesystem::relative(files.path(), Engine::current().settings().assetFolder).string());
    for (Node* layer : runningScene().children()) layer->removeFromParent();
    stage_ = runningScene().add<Node>();
    // The loop has taken every child out of the scene, so the effect layer has to be put back.
    runningScene().addChild(effects()).removeAllChildren();
    addPicture("square.png", Image::filled(80, 80, kWhite));
}

void FrameworkTest::swipe(Vec2 from, Vec2 offset) {
    down(from);
    move(from + offset);
    up(from + offset);
    wait(1);
}

void FrameworkTest::addPicture(const std::string& name, const Image& image) {
    ASSERT_TRUE(assets().savePng(image, files.write(name, "")));
}

void FrameworkTest::giveLayout(BaseView& view, std::string_view children) {
    // The counter gives each layout a file name of its own, so a second layout in a test does not
    // overwrite the first.
    const std::string file = format("layout{}.csb", ++layouts_);
    files.write(file, format("<layout size='1024 768'>{}</layout>", children));
    view.setUINode(&view.addChild(ReaderManager::getNodeFromStudio(file, ALIGN_BOTTOM_LEFT, SCALE_FULL_HEIGHT)));
}

testing::AssertionResult isAt(Vec2 seen, Vec2 expected) {
    // The distance counts, not each axis: 0.03 off both ways is 0.042 and passes, 0.04 off both
    // ways is 0.057 and fails.
    if ((seen - expected).length() < 0.05f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is at " << seen.x << ", " << seen.y;
}
