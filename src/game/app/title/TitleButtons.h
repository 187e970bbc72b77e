#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// A button that has one face for each language.
class LocalisedButtonView : public BaseView {
public:
    /// Shows the face whose tag is the current language.
    void addAction();
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

protected:
    /// Loads the layout, whose node `group` holds the faces: into the title screen's top right corner, unless told
    /// otherwise.
    void loadFaces(std::string_view file, std::string_view group, ALIGNTYPE align = ALIGN_TOP_RIGHT,
                   Size design = kLowDesignSize);
    virtual void onTap() = 0;

private:
    Weak<Node> faces_;
};

/// The button that opens the privacy policy.
class YinSiZhengCeHengPingView final : public LocalisedButtonView {
public:
    void onRun() override { loadFaces("yinsizhengce/yinsizhengce_hengping.csb", "yinsizhengce"); }

private:
    void onTap() override;
};

/// The bubble that names the current language, and opens the chooser.
class LanguagePaoPaoView final : public LocalisedButtonView {
public:
    void onRun() override { loadFaces("language/language_paopao_heng.csb", "paopao"); }

private:
    void onTap() override;
};

}  // namespace game
