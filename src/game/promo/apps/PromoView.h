#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

struct APP_TYPE;
struct AppList;

/// The base of the views that advertise other apps. It waits for their lists, then fills slot after slot, each as soon
/// as its icon has come.
class PromoView : public BaseView {
public:
    /// The names of the three views that cover the game while they are open.
    static constexpr std::string_view kPageName = "app_view";
    static constexpr std::string_view kExitName = "tuichu_view";
    static constexpr std::string_view kPanelName = "cai_view";

    /// Starts to fill the slots, if the lists have come.
    virtual void getHttp();
    /// Takes a random app out of those not yet shown, and gives its index; -1 when none is left.
    int getSuiJiShu();

protected:
    /// What a view waits for, and how.
    struct Plan {
        /// The list from which it draws at random, and another that it needs too, if any.
        const AppList& list;
        const AppList* otherList = nullptr;
        /// The tag of the action that looks for the lists.
        int pollTag;
        /// How soon it looks again for a missing icon.
        float recheckSeconds;
        /// An icon is scaled to the slot's size over its own plus this.
        float iconMargin = 0;
    };

    static constexpr std::string_view kSpinnerName = "app_loading";
    /// The opacity of a spinner that goes from slot to slot.
    static constexpr int kFaintOpacity = 155;

    explicit PromoView(Plan plan) : plan_(plan) {}

    bool hasLists() const;
    /// Begins to fill the slots now if the lists are there, and otherwise polls for them.
    void fillWhenReady();
    /// Calls `getHttp` again and again, until it stops that.
    void poll();
    void stopPolling();
    /// The nodes that show apps, in the order in which they are filled.
    virtual std::vector<Node*> slots() const = 0;
    /// Takes the next slot, and draws an app for it.
    virtual void addIcon();
    /// Puts an app's icon into the slot, now or once it has come.
    void addIcon(Node& slot, const AppList& list, int index, bool firstTry = true);
    /// Called each time that the slot's icon is found missing.
    virtual void onIconMissing(Node& /*slot*/, const APP_TYPE&) {}
    /// Called when the icon fills the slot. It goes on to the next.
    virtual void onIconPlaced(Node& slot, const APP_TYPE& app, Sprite& icon, bool firstTry) = 0;
    /// Lets a bare icon, whose download failed, give way to the real one once that comes.
    void awaitPicture(Sprite& icon, const AppList& list, int index);
    void fitIcon(Sprite& icon, const Node& slot) const;

    /// Shows the slot with a white tint.
    static void showSlot(Node& slot);
    /// Shows the slot, and gives the app's name to it and to its label.
    static void showName(Node& slot, const APP_TYPE& app);
    /// Has the host open the list's app that the slot is named after, and tells whether there is one.
    static bool openApp(const Node& slot, const AppList& list);
    static Sprite& addSpinner(Node& parent);
    /// Shows the spinner in the slot's place.
    static void moveSpinner(Node& spinner, const Node& slot);

    /// Slides in from the left.
    void slideIn();
    /// Stops taking touches, and gives the slide that leaves the window on the left (-1) or the right (1).
    Action slideOut(float side);
    /// Brings the banner back, unless another of these views still covers the game.
    void restoreBanner() const;
    /// Whether the node holds a view, other than this one, by one of those names.
    bool holdsView(const Node& holder, std::initializer_list<std::string_view> names) const;

    /// False once the view has begun to close.
    bool touchEnabled = true;
    /// How many slots have been taken.
    int slotCount = 0;

private:
    /// Puts every app of the list in the pool, and takes the first slot.
    void fill();

    Plan plan_;
    std::vector<int> appPool_;
};

}  // namespace game
