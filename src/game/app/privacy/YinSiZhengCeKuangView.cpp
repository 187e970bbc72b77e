/*
 * Shows the privacy text on a scrolling page below a bar with a close button. onRun lays out the
 * bar, then addNeiRong waits for the text, builds the page and puts it into the scroll view.
 * hangText splits the text over several labels, kept in pieces_, and scrollViewDidScroll shows
 * just those in sight, so that long text doesn't hold all its pictures at once. Touches go either
 * to the close button or to the scroll view, as decided when the touch begins.
 */
#include "game/app/privacy/YinSiZhengCeKuangView.h"

#include "game/app/flow/ScreenManager.h"
#include "game/app/host/SDKManager.h"
#include "game/app/privacy/TextPieces.h"
#include "game/app/privacy/YinSiZhengCeManager.h"

namespace game {

namespace {

constexpr std::string_view kSpinnerName = "video_loading";
constexpr float kTextWidth = 1000;
constexpr float kRoomBelowText = 50;

// Tells whether the banner is this view's concern: before and during the logo screen it is neither
// hidden nor brought back.
bool isPastLogo() {
    const CURRENTSCENE scene = ScreenManager::getInstance().getCurrentScene();
    return scene != SCENE_NONE && scene != SCENE_LOGO;
}

/// A label that sets text as the one given does, in the same place with the same parent.
Label& likenessOf(const Label& label) {
    auto& likeness = label.parent()->add<Label>(label.style());
    likeness.setAnchor(label.anchor());
    likeness.setPosition(label.position());
    likeness.setScale(label.scaleX(), label.scaleY());
    likeness.setOpacity(label.opacity());
    likeness.setTint(label.tint());
    return likeness;
}

}  // namespace

void YinSiZhengCeKuangView::onEnter() {
    if (isPastLogo()) SDKManager::getInstance().hideBanner();
    SUIView::onEnter();
}

void YinSiZhengCeKuangView::onExit() {
    if (isPastLogo()) SDKManager::getInstance().showBanner();
    SUIView::onExit();
}

void YinSiZhengCeKuangView::onRun() {
    loadBackground("yinsizhengcekuang/yinsizhengcekuang_heng_bj.csb");
    closeBar_ = addChild(ReaderManager::getNodeFromStudio("yinsizhengcekuang/yinsizhengcekuang_heng_close.csb",
                                                          ALIGN_TOP_CENTER, SCALE_FULL_WIDTH, kLowDesignSize));
    // A text that is already here needs no spinner, since addNeiRong then builds the page at once.
    if (YinSiZhengCeManager::getInstance().getYinSiNeiRong().empty()) {
        auto& spinner = add<Sprite>("yinsizhengcekuang/video_loading.png");
        spinner.setName(kSpinnerName);
        spinner.setScale(ScreenManager::getScreenSmallScale());
        spinner.setPosition(windowSize().centre());
        spinner.run(forever(rotateBy(8, 360)));
    }
    addBuJu();
    addNeiRong();
}

// Moves the close bar clear of the notch and covers the strip beside it, from the left edge, with
// a picture as wide as the notch.
void YinSiZhengCeKuangView::addBuJu() {
    closeBar_->setX(closeBar_->position().x + safeAreaShift());
    auto& notch = add<Sprite>("hei.png");
    notch.setAnchor({0, 0.5f});
    notch.setPosition(windowSize().at({0, 0.5f}));
    notch.stretchTo({safeAreaShift(), windowSize().height});
}

// Without a text it asks for one and calls itself again half a second later, until the manager has
// it.
void YinSiZhengCeKuangView::addNeiRong() {
    const std::string text = YinSiZhengCeManager::getInstance().getYinSiNeiRong();
    if (text.empty()) {
        YinSiZhengCeManager::getInstance().addYinSiHttp();
        return run(after(0.5f, [this] { addNeiRong(); }));
    }
    removeChild(kSpinnerName);
    // The page is drawn larger than the window's design, so that the text stands clear of the paper's edges, and is
    // fitted against the size that it was drawn for.
    Layout& page =
        ReaderManager::getNodeFromStudio("yinsizhengcekuang/yinsizhengcekuang_heng.csb", ALIGN_NONE, SCALE_NONE);
    ReaderManager::applyScale(page, SCALE_FIT, page.size());
    const Size window = windowSize();
    // Centres the page and puts its top at the window's top. A page of 1600 by 1200 at scale 0.5
    // in a window of 1000 by 640 goes to x = (1000 - 800) / 2 = 100 and y = 640 - 600 = 40.
    page.setPosition(
        {(window.width - page.size().width * page.scaleX()) / 2, window.height - page.size().height * page.scaleY()});
    // Has to come before ui<Label>, which looks within this node.
    setUINode(&page);
    const float textHeight = hangText(ui<Label>("info"), text);

    const float barHeight = std::trunc(closeBar_->child("tiao").size().height * closeBar_->scaleY());
    auto& scroll = add<ScrollView>(Size{window.width, window.height - barHeight}, ScrollView::Direction::Vertical);
    scroll_ = scroll;
    scroll.setName("scroll_view");
    scroll.setPosition(toLocal({}));
    scroll.setBounces(false);
    scroll.setDelegate(this);
    scroll.container().addChild(page);
    // The text is measured in the page's own units, so it is scaled here. A text 4000 high at 0.5
    // in a window 640 high gives 2000 + 160 = 2160.
    const float height = textHeight * page.scaleX() + window.height / 4;
    scroll.setContentSize({window.width, height});
    // Lifts the page's top from the window's top to the content's: in that example by 2160 - 640 =
    // 1520.
    page.setY(page.position().y + height - window.height);
    // The least offset shows the top of the content, where reading starts.
    scroll.setContentOffset(scroll.minOffset());
}

float YinSiZhengCeKuangView::hangText(Label& info, std::string_view text) {
    info.setBox({kTextWidth, 0});
    // Measures by setting the stretch in the label itself, so `info` holds some leftover text
    // until the loop below gives it the first piece.
    const auto heightOf = [&info](std::string_view stretch) {
        info.setText(stretch);
        return info.size().height;
    };
    const std::vector<TextPiece> pieces = cutIntoPieces(text, Label::tallestSharp(), heightOf);
    const float top = info.position().y;
    float height = 0;
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        Label& label = at == 0 ? info : likenessOf(info);
        const bool last = at + 1 == pieces.size();
        // The box comes first, so that the text is not measured again.
        label.setBox({kTextWidth, pieces[at].height + (last ? kRoomBelowText : 0)});
        label.setText(pieces[at].text);
        // Each piece hangs below the sum of those before it. With heights of 900 and 400 and a top
        // of 1000, they go to 1000 and 100, and the result is 1300 + 50 = 1350.
        label.setY(top - height);
        pieces_.emplace_back(label);
        height += pieces[at].height;
    }
    return height + kRoomBelowText;
}

void YinSiZhengCeKuangView::scrollViewDidScroll(ScrollView& scroll) {
    const Rect sight = scroll.worldBox();
    for (const Weak<Label>& piece : pieces_) {
        // The references are weak, so a label that is already gone is passed over.
        if (!piece) continue;
        const bool inSight = piece->worldBox().intersects(sight);
        // Setting a label anew lets go of its picture, which is painted again when it is next drawn.
        if (piece->isVisible() && !inSight) piece->refresh();
        piece->setVisible(inSight);
    }
}

bool YinSiZhengCeKuangView::onTouchBegan(const Touch& touch, Event& event) {
    // The scroll view gets the touch just when the close button didn't take it, and there is none
    // while the text is awaited.
    if (!pressFirstAmong(touch, {&closeBar_->child("close")}) && scroll_) scroll_->onTouchBegan(touch, event);
    return true;
}

void YinSiZhengCeKuangView::onTouchMoved(const Touch& touch, Event& event) {
    if (!getClickNode() && scroll_) scroll_->onTouchMoved(touch, event);
}

void YinSiZhengCeKuangView::onTouchEnded(const Touch& touch, Event& event) {
    // A pressed close button ends the view here, before the scroll view hears of the touch.
    if (getClickNode()) return removeFromParent();
    if (scroll_) scroll_->onTouchEnded(touch, event);
}

}  // namespace game
