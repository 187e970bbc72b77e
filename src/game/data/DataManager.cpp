/*
 * Splits text at a delimiter. With a comma, "a,,b" gives three pieces, the middle one empty, while
 * "a,b," gives two, since nothing is added after a final delimiter. An empty delimiter returns the
 * text whole, and empty text gives no pieces.
 */
#include "game/data/DataManager.h"

namespace game {

std::vector<std::string> DataManager::getStringVector(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::size_t end = delimiter.empty() ? std::string_view::npos : text.find(delimiter);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + delimiter.size());
    }
    return pieces;
}

}  // namespace game
