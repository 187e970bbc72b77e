#pragma once

#include "game/Basics.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace game {

class DataManager;
class XinShouManager;

/// A number that one of the managers keeps.
template <class Manager>
struct Kept {
    int (Manager::*getter)() const;
    void (Manager::*setter)(int);

    int get() const { return (Manager::getInstance().*getter)(); }
    void set(int value) const { (Manager::getInstance().*setter)(value); }
};

/// One part of a meal, such as its sauce.
struct Course {
    /// Its place on the tray. In a picture's path, this name in braces stands for the course's option.
    std::string_view slot;
    Kept<DataManager> ordered;
    Kept<DataManager> chosen;
    /// How long after the scoring its mark comes.
    float markSeconds;
};

/// Which of the two meals is meant: `&Course::ordered` or `&Course::chosen`.
using Meal = Kept<DataManager> Course::*;

/// What one dish makes of one course.
struct Serving {
    /// The options that suit the dish: their panel, and their lowest and highest tags.
    std::string_view panel;
    int first;
    int last;
    std::string_view trayPicture;
    /// The node of the finished dish at which the course is marked right or wrong.
    std::string_view markAnchor;

    bool offers(const Node& option) const;
};

/// A sprite of a finished dish, and its picture.
struct DishPicture {
    std::string_view sprite;
    std::string_view picture;
};

/// One of the two things that a shop makes.
struct Dish {
    /// The group that shows it.
    std::string_view node;
    /// One for each course.
    std::vector<Serving> servings;
    std::vector<DishPicture> pictures;
};

/// The lesson that walks a new cook through the first dish, one step a course.
struct Lesson {
    Kept<XinShouManager> step;
    int unseen;
    int done;
    void (XinShouManager::*show)(Node*);

    bool isOver() const;
    /// Whether it has begun, and is not over.
    bool isRunning() const;
    /// The course that it has come to, while it runs.
    std::size_t course() const;
};

/// All that tells one cooking game from the other.
struct Menu {
    /// The first course, the cup or the bun, decides the dish.
    static constexpr std::size_t kBase = 0;

    std::string_view backgroundLayout;
    std::string_view counterLayout;
    std::string_view ratingLayout;
    /// The option panels, in the order in which a touch tries them.
    std::vector<std::string_view> panels;
    std::vector<Course> courses;
    Dish firstDish;
    Dish secondDish;
    Lesson lesson;
    /// The lowest score at which the customer cheers.
    int cheeringScore;

    const Dish& dishOf(Meal meal) const;
    /// The path with that meal's options in the places of the courses' names.
    std::string pictureOf(Meal meal, std::string_view pattern) const;
    /// Shows the meal in a panel that holds both dishes.
    void draw(Meal meal, Node& panel) const;
    /// Makes up the next customer's order. Until the lesson is over it is the first option of every course.
    void takeOrder() const;
    /// The course that an option belongs to.
    std::size_t courseOf(const Node& option) const;
    /// Whether an option suits the chosen dish; before any was ever chosen, whether it suits both.
    bool takes(const Node& option) const;
    /// Whether the course was made as ordered. In the wrong dish none is.
    bool isRight(std::size_t course) const;
    /// The coins that the chosen meal earns.
    int score() const;
};

const Menu& iceCreamMenu();
const Menu& burgerMenu();

}  // namespace game
