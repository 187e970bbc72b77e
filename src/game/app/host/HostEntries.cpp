#include "game/app/host/HostEntries.h"

namespace game {

bool callHostEntry(std::string_view, std::string_view) { return false; }

}  // namespace game
