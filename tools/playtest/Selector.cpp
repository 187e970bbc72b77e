/*
 * Finds nodes of the scene tree by a textual path. matches tests one node against one step, and
 * endsAt works from the last step back through the parents. selectAll filters the whole subtree
 * with endsAt, and selectShown picks one node from that list.
 */
#include "playtest/Selector.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

namespace playtest {

using engine::Node;

namespace {

bool matches(const Node& node, std::string_view step) {
    const std::size_t mark = step.find('#');
    // Tags are compared as text: "#3" matches tag 3, "#03" does not.
    if (mark != std::string_view::npos && step.substr(mark + 1) != std::to_string(node.tag())) return false;
    const std::string_view word = step.substr(0, mark);
    return word == "*" || word == node.name() || word == classOf(node);
}

/// Whether the selector's last step names the node, and its earlier steps name ancestors.
bool endsAt(const Node& node, std::string_view selector) {
    const std::size_t slash = selector.rfind('/');
    if (slash == std::string_view::npos) return matches(node, selector);
    if (!matches(node, selector.substr(slash + 1))) return false;
    // The walk goes on to the top of the tree, so earlier steps may also name ancestors of the
    // root that the search began from.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (endsAt(*above, selector.substr(0, slash))) return true;
    }
    return false;
}

}  // namespace

std::string classOf(const Node& node) {
    static std::unordered_map<std::type_index, std::string> names;
    std::string& name = names[typeid(node)];
    if (name.empty()) {
        const std::unique_ptr<char, void (*)(void*)> readable(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
        name = readable ? readable.get() : typeid(node).name();
        // Cuts off everything up to the last colon before any "<", so colons inside template
        // arguments do no harm. Without a colon, npos + 1 is 0 and nothing is cut.
        name.erase(0, name.rfind(':', name.find('<')) + 1);
    }
    return name;
}

std::vector<Node*> selectAll(Node& root, std::string_view selector) {
    std::vector<Node*> nodes = root.subtree();
    std::erase_if(nodes, [selector](const Node* node) { return !endsAt(*node, selector); });
    return nodes;
}

Node* selectShown(Node& root, std::string_view selector) {
    const std::vector<Node*> nodes = selectAll(root, selector);
    // Searched backwards, because what is drawn last lies on top.
    const auto topmost = std::find_if(nodes.rbegin(), nodes.rend(), [](const Node* node) { return node->isShown(); });
    return topmost == nodes.rend() ? nullptr : *topmost;
}

}  // namespace playtest
