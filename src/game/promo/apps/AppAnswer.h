#pragma once

#include "game/promo/apps/AppManager.h"

namespace game {

/// The first `most` apps in the server's answer, which may hold anything at all. An element that is no object, or whose
/// name or link is longer than any real one, is passed over; any member that is missing or of the wrong type reads as
/// empty, and so does a picture address longer than any real one. Bytes of a name or a link that are not UTF-8 read as
/// U+FFFD, so that they are text wherever they are shown or handed on; the addresses of the pictures are kept exactly
/// as they came.
std::vector<APP_TYPE> readApps(std::string_view answer, std::size_t most);

}  // namespace game
