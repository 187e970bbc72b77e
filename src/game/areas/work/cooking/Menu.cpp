/*
 * Holds the rules of both cooking games as functions over the Menu's tables, while the numbers
 * ordered and chosen live in DataManager. The base course picks the dish, and the dish gives the
 * serving of each course: its panel, its range of tags and its pictures. Orders, accepted taps,
 * drawings and scores all go through that choice, so a Menu needs one serving per course in both
 * dishes, in the same order as its courses.
 */
#include "game/areas/work/cooking/Menu.h"

#include "engine/scene/Sprite.h"
#include "game/data/DataManager.h"
#include "game/framework/guide/XinShouManager.h"

namespace game {

namespace {

constexpr int kCoinsPerCourse = 9;

}  // namespace

bool Serving::offers(const Node& option) const {
    return option.parent()->name() == panel && option.tag() >= first && option.tag() <= last;
}

bool Lesson::isOver() const { return step.get() >= done; }

bool Lesson::isRunning() const { return step.get() > unseen && !isOver(); }

// The first step after unseen is course 0, so unseen + 3 gives course 2. At unseen itself the
// result would be -1 turned into a huge index, so isRunning must hold.
std::size_t Lesson::course() const { return static_cast<std::size_t>(step.get() - unseen - 1); }

// Base option 1 means the first dish; every other number, 0 included, gives the second.
const Dish& Menu::dishOf(Meal meal) const { return (courses[kBase].*meal).get() == 1 ? firstDish : secondDish; }

std::string Menu::pictureOf(Meal meal, std::string_view pattern) const {
    std::string path(pattern);
    for (const Course& course : courses) {
        const std::string blank = '{' + std::string(course.slot) + '}';
        const std::size_t at = path.find(blank);
        // With a slot named "x" and option 3, "a_{x}.png" becomes "a_3.png". A course that the
        // pattern doesn't name changes nothing, and one named twice is filled in once.
        if (at != std::string::npos) path.replace(at, blank.size(), std::to_string((course.*meal).get()));
    }
    return path;
}

void Menu::draw(Meal meal, Node& panel) const {
    const Dish& dish = dishOf(meal);
    for (const Dish* each : {&firstDish, &secondDish}) panel.child(each->node).setVisible(each == &dish);
    for (const auto& [sprite, picture] : dish.pictures) {
        panel.child(dish.node).child<Sprite>(sprite).setImage(pictureOf(meal, picture));
    }
}

void Menu::takeOrder() const {
    for (std::size_t course = 0; course < courses.size(); ++course) {
        // The base is ordered first, so the other courses already know their dish.
        const Serving& serving = dishOf(&Course::ordered).servings[course];
        const bool fixed = !lesson.isOver() || serving.first == serving.last;
        courses[course].ordered.set(fixed ? serving.first : chance().from(serving.first, serving.last));
    }
}

std::size_t Menu::courseOf(const Node& option) const {
    const std::string& panel = option.parent()->name();
    for (std::size_t course = 0; course < courses.size(); ++course) {
        if (firstDish.servings[course].panel == panel || secondDish.servings[course].panel == panel) return course;
    }
    // An option from an unknown panel counts as the base; takes still refuses it, because offers
    // compares the panel's name.
    return kBase;
}

bool Menu::takes(const Node& option) const {
    const auto suits = [&](const Dish& dish) { return dish.servings[courseOf(option)].offers(option); };
    // With no base chosen yet the dish is open, so an option must fit both.
    if (courses[kBase].chosen.get() == 0) return suits(firstDish) && suits(secondDish);
    return suits(dishOf(&Course::chosen));
}

bool Menu::isRight(std::size_t course) const {
    const auto asOrdered = [](const Course& made) { return made.chosen.get() == made.ordered.get(); };
    // The base is checked for every course, because the same option number can mean something else
    // in the other dish.
    return asOrdered(courses[kBase]) && asOrdered(courses[course]);
}

int Menu::score() const {
    int coins = 0;
    // Each right course earns 9 coins: the base and two more make 27, while a wrong base makes 0
    // whatever else matches.
    for (std::size_t course = 0; course < courses.size(); ++course) coins += isRight(course) ? kCoinsPerCourse : 0;
    return coins;
}

}  // namespace game
