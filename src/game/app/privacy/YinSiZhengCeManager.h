#pragma once

#include "engine/ports/HttpTransport.h"
#include "game/Basics.h"

namespace game {

/// Fetches the privacy policy from the server, and keeps it as plain lines.
class YinSiZhengCeManager : public Singleton<YinSiZhengCeManager> {
public:
    /// The policy, each line ending in a line feed; empty until it has arrived.
    GAME_PROPERTY(std::string, YinSiNeiRong);

    /// Asks for the policy, unless an answer is already awaited.
    void addYinSiHttp();
    /// Takes the policy from the answer. One that failed or holds none changes nothing.
    void onResponseCallback(const HttpResponse& response);
    /// Keeps the HTML's paragraphs and lines as the policy.
    void decodeNeiRong(std::string_view html);
    /// Splits the text at each separator, as `DataManager::getStringVector` does, though empty text is one empty piece.
    static std::vector<std::string> decodeNeiRongQie(std::string_view text, std::string_view separator);
    /// Drops the line's tags, and makes a space of each entity.
    static std::string decodeNeiRongQu(std::string_view line);

private:
    bool waiting_ = false;
};

}  // namespace game
