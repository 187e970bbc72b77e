/*
 * Starts and switches a layer's touch listener, numbering each new one higher than the last.
 */
#include "engine/scene/Layer.h"

namespace engine {

void Layer::listenForTouches(int priority) {
    static std::uint64_t lastSerial = 0;
    listener_ = Listener{priority, ++lastSerial};
}

void Layer::setTouchEnabled(bool enabled) {
    if (listener_) listener_->enabled = enabled;
}

}  // namespace engine
