#pragma once

#include <cstddef>
#include <memory>

namespace engine {

class Node;

namespace detail {
void keepToEndOfFrame(std::shared_ptr<const Node> node);
}

/// A counted handle: the node lives for as long as one of these names it, and then to the end of the frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* node) : owner_(node ? std::shared_ptr<const Node>(node->self_) : nullptr), node_(node) {}
    Ref(T& node) : Ref(&node) {}
    Ref(const Ref&) = default;
    Ref(Ref&&) noexcept = default;
    Ref& operator=(Ref other) noexcept {
        owner_.swap(other.owner_);
        node_ = other.node_;
        return *this;
    }
    ~Ref() {
        if (owner_.use_count() == 1) detail::keepToEndOfFrame(std::move(owner_));
    }

    T* get() const { return owner_ ? node_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return owner_ != nullptr; }

private:
    std::shared_ptr<const Node> owner_;
    T* node_ = nullptr;
};

/// A handle that does not own: it reads as empty once the node is gone. Nodes go only between frames, so what `get`
/// gives is good for the rest of the frame.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* node) : node_(node) {
        if (node) owner_ = node->self_;
    }
    Weak(T& node) : Weak(&node) {}

    T* get() const { return owner_.expired() ? nullptr : node_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !owner_.expired(); }

private:
    std::weak_ptr<const Node> owner_;
    T* node_ = nullptr;
};

}  // namespace engine
