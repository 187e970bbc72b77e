/*
 * Asks the listening layers in turn when a finger goes down, and remembers those that claimed it.
 * Later phases of that finger go to these claimants alone, in the same order, until it is lifted
 * or cancelled. Each claimant is checked again right before each call, because a handler may have
 * changed the scene. Keys have no claimants and go through the layers afresh each time.
 */
#include "engine/input/Dispatcher.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Layer*> layersFromTheTop(Node& scene) {
    std::vector<Layer*> layers;
    for (Node* node : scene.subtree()) {
        if (auto* layer = node->as<Layer>()) layers.push_back(layer);
    }
    std::ranges::reverse(layers);
    return layers;
}
}  // namespace

Layer* Dispatcher::Hearer::ready() const {
    if (!layer || !layer->isRunning() || !layer->isTouchEnabled()) return nullptr;
    // A listener set anew since the touch began has another serial, and does not inherit the
    // touch.
    if (layer->listener_->serial != listener.serial) return nullptr;
    // A pause silences only listeners that go by the scene graph; those with a priority of their
    // own still hear.
    return listener.priority == Layer::kSceneGraphPriority && layer->isPaused() ? nullptr : layer.get();
}

std::vector<Dispatcher::Hearer> Dispatcher::inOrderOfAsking(Node& scene) {
    std::vector<Hearer> hearers;
    for (Layer* layer : layersFromTheTop(scene)) {
        if (layer->listener_) hearers.push_back({layer, *layer->listener_});
    }
    std::ranges::stable_sort(hearers, {}, [](const Hearer& hearer) {
        const auto [priority, serial, enabled] = hearer.listener;
        // Lower priorities are asked first, and equal ones by serial. Scene graph listeners all
        // count as 0 here, so the stable sort leaves them in their order from the top.
        return std::pair(priority, priority == Layer::kSceneGraphPriority ? 0 : serial);
    });
    return hearers;
}

void Dispatcher::touch(Node& scene, TouchPhase phase, int id, Vec2 location) {
    if (phase != TouchPhase::Began) return follow(phase, id, location);
    // A finger that goes down twice was lifted without our hearing of it.
    if (fingers_.contains(id)) follow(TouchPhase::Cancelled, id, fingers_[id].touch.location);
    // The finger is stored only after every layer was asked.
    fingers_[id] = begin(scene, {id, location, location, location});
}

Dispatcher::Finger Dispatcher::begin(Node& scene, const Touch& touch) {
    Finger finger{touch};
    Event event;
    for (const Hearer& hearer : inOrderOfAsking(scene)) {
        Layer* layer = hearer.ready();
        const bool claimed = layer && layer->onTouchBegan(touch, event);
        if (claimed) finger.claimants.push_back(hearer);
        // A listener can stop the event without claiming the touch; swallowing takes effect only
        // with a claim.
        if (event.stopped || (claimed && layer->swallows_)) break;
    }
    return finger;
}

void Dispatcher::follow(TouchPhase phase, int id, Vec2 location) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return;
    Touch& touch = found->second.touch;
    touch.previous = touch.location;
    touch.location = location;
    // A copy, since the entry may be erased below and handlers may change the map.
    const Finger finger = found->second;
    if (phase != TouchPhase::Moved) fingers_.erase(found);

    const auto handler = phase == TouchPhase::Moved   ? &Layer::onTouchMoved
                         : phase == TouchPhase::Ended ? &Layer::onTouchEnded
                                                      : &Layer::onTouchCancelled;
    Event event;
    for (const Hearer& hearer : finger.claimants) {
        if (Layer* layer = hearer.ready(); layer && !event.stopped) (layer->*handler)(finger.touch, event);
    }
}

void Dispatcher::releaseKey(Node& scene, Key key) {
    Event event;
    for (Layer* layer : layersFromTheTop(scene)) {
        if (layer->hearsKeys_ && layer->isRunning() && !layer->isPaused()) layer->onKeyReleased(key, event);
        if (event.stopped) return;
    }
}

}  // namespace engine
