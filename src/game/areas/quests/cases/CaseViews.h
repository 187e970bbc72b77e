#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// What the four dialogs about the open case share.
class CaseView : public SUIView {
public:
    /// Fills the layout from the case.
    virtual void addInfo() = 0;

protected:
    /// Loads "sp_csb/NAME.csb", or its English twin, and fills it.
    void loadCase(std::string_view name);
    /// Shows the plate of the boutique in which the prop lies.
    void showBoutique();
};

/// Offers a case, to be accepted or declined.
class CaseOfferView : public CaseView {
public:
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;
};

/// Shows how far a case has come, and closes it once all its props are found.
class CaseProgressView : public CaseView {
public:
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;
};

/// Offers a case of props to collect round the town.
class ZhenTan1View final : public CaseOfferView {
public:
    void onRun() override;
    void addInfo() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
};

/// Offers a case of one prop to find in a boutique.
class ZhenTan2View final : public CaseOfferView {
public:
    void onRun() override { loadCase("zhentan2"); }
    void addInfo() override { showBoutique(); }
};

/// Counts the props that have been collected.
class ZhenTan1NeiRongView final : public CaseProgressView {
public:
    void onRun() override { loadCase("zhentan1_neirong"); }
    void addInfo() override;
};

/// Reminds her in which boutique to look.
class ZhenTan2NeiRongView final : public CaseProgressView {
public:
    void onRun() override { loadCase("zhentan2_neirong"); }
    void addInfo() override { showBoutique(); }
};

}  // namespace game
