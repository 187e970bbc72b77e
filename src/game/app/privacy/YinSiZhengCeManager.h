#pragma once

#include "engine/ports/HttpTransport.h"
#include "game/Basics.h"

namespace game {

/// Fetches the privacy policy from the server, and keeps it as plain lines.
class YinSiZhengCeManager : public Singleton<YinSiZhengCeManager> {
public:
    /// The most of the plain policy that is kept, in bytes. A long real policy runs to some tens of KiB, a Chinese
    /// one of the same length to about half as much again, since each of its characters takes three bytes: 128 KiB
    /// keeps any of them whole with room to spare, yet is a sixty-fourth of what a server can send, and setting the
    /// text in the dialog costs about that much less.
    static constexpr std::size_t kLongestText = 128 * 1024;

    /// The policy, each line ending in a line feed; empty until it has arrived.
    GAME_PROPERTY(std::string, YinSiNeiRong);

    /// Asks for the policy, unless an answer is already awaited.
    void addYinSiHttp();
    /// Takes the policy from the answer. One that failed or holds none changes nothing.
    void onResponseCallback(const HttpResponse& response);
    /// Keeps the HTML's paragraphs and lines as the policy, as many whole lines as `kLongestText` holds. A first line
    /// longer than that is cut at the last whole character that fits.
    void decodeNeiRong(std::string_view html);
    /// Splits the text at each separator, as `DataManager::getStringVector` does, though empty text is one empty piece.
    static std::vector<std::string> decodeNeiRongQie(std::string_view text, std::string_view separator);
    /// Drops the line's tags, and makes a space of each entity.
    static std::string decodeNeiRongQu(std::string_view line);

private:
    bool waiting_ = false;
};

}  // namespace game
