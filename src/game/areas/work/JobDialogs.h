#pragma once

// The dialogs of the work district.

#include "game/areas/work/GongZuoManager.h"
#include "game/framework/views/BaseView.h"

#include <array>

namespace game {

/// A dialog that claims every touch, and that each of its buttons closes.
class JobDialog : public SUIView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event&) override;
    void onTouchEnded(const Touch&, Event&) override;

protected:
    /// What tells one dialog from another.
    struct Plan {
        std::string_view layout;
        std::array<std::string_view, 2> buttons{};
        /// Its one picture with words. A dialog without one has a second layout for the other languages.
        Wording board{};
    };

    explicit JobDialog(const Plan& plan) : plan_(plan) {}
    /// Does what the pressed button stands for.
    virtual void answer() { close(); }
    virtual void close();

private:
    Plan plan_;
};

/// Offers a timed job.
class JobOffer : public JobDialog {
public:
    void onRun() override;

protected:
    JobOffer(std::string_view layout, int job) : JobDialog({layout, {"queren", "fanhui"}}), job_(job) {}

private:
    void answer() override;

    int job_;
};

/// Offers a shift at the hot-dog stand.
class GongZuoReGouView final : public JobOffer {
public:
    GongZuoReGouView() : JobOffer("regou", GongZuoManager::kHotDogJob) {}

private:
    void close() override { removeSUINode(*this); }
};

/// Offers a shift at the coffee shop.
class GongZuoKaFeiView final : public JobOffer {
public:
    GongZuoKaFeiView() : JobOffer("kafei", GongZuoManager::kCoffeeJob) {}
};

/// Says that the girl is at work, and counts down to the end of her shift.
class GongZuoZhongView final : public JobDialog {
public:
    GongZuoZhongView() : JobDialog({"gongzuozhong", {"queren", "tingzhi"}}) {}
    void onRun() override;
    /// Shows the time that is left.
    void addTime();

private:
    void answer() override;
};

/// Asks whether to give the running job up, without pay.
class GongZuoTingZhiView final : public JobDialog {
public:
    GongZuoTingZhiView() : JobDialog({"tingzhi", {"tingzhi", "close"}}) {}

private:
    void answer() override;
};

/// Tells the player that today's shift is already done.
class GongZuoWuView final : public JobDialog {
public:
    GongZuoWuView()
        : JobDialog(
              {"meigongzuo", {"queren"}, {"gongzuo_wu_81_71_172", "sp_sy_ui_yingwen/sp_gongzuo/gongzuo_wu.png"}}) {}
};

/// Shows the wage that has just been paid.
class GongZuoJieSuanView final : public JobDialog {
public:
    GongZuoJieSuanView() : JobDialog({"jiesuan", {"queren"}}) {}
    /// Fills in that job's pay.
    void addGongZuo(GONGZUO_TYPE job);
};

/// Says that the ice-cream shop is closed for the night.
class GongZuoMeiKaiYeView final : public JobDialog {
public:
    GongZuoMeiKaiYeView()
        : JobDialog(
              {"meikaiye", {"queren"}, {"gongzuo_wu_81_71_172", "sp_sy_ui_yingwen/sp_yingye/tingzhiyingye.png"}}) {}
};

/// Offers to build a stand. It opens inside the district.
class GongZuoJianZaoView final : public JobDialog {
public:
    GongZuoJianZaoView() : JobDialog({"jianzao", {"queren", "close"}, {"kuang", "ui/kaiqi_e.png"}}) {}
    /// Says which building site is on offer.
    void addJianZao(Node& site) { site_ = site; }
    void onTouchEnded(const Touch&, Event&) override;

private:
    bool pay();

    Weak<Node> site_;
};

/// Celebrates a new stand.
class GongZuoXinKaiYeView final : public JobDialog {
public:
    GongZuoXinKaiYeView() : JobDialog({"kaiye", {}, {"kaiye_343_2", "sp_sy_ui_yingwen/sp_kaiye/kaiye.png"}}) {}
    void onRun() override;
    /// Has it close by itself after a while.
    void addAction();
};

}  // namespace game
