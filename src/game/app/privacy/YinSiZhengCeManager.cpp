#include "game/app/privacy/YinSiZhengCeManager.h"

#include "engine/base/Log.h"
#include "engine/services/HttpClient.h"
#include "game/Json.h"
#include "game/data/DataManager.h"
#include "game/framework/text/Characters.h"

namespace game {

namespace {

/// Replaces everything from an opening mark to the next closing one, in one pass over the line. When a closing mark
/// comes before the next opening one, the span reaches from that opening mark to the end of the line. The replacement
/// holds neither mark, so that what has been written never takes part in a later span.
std::string replaceSpans(std::string_view line, char opening, char closing, std::string_view replacement) {
    constexpr auto kNowhere = std::string_view::npos;
    std::string result;
    result.reserve(line.size());
    for (std::size_t at = 0;;) {
        const std::size_t from = line.find(opening, at);
        const std::size_t to = line.find(closing, at);
        if (from == kNowhere || to == kNowhere) return result.append(line.substr(at));
        result.append(line.substr(at, from - at)).append(replacement);
        if (to < from) return result;
        at = to + 1;
    }
}

}  // namespace

void YinSiZhengCeManager::addYinSiHttp() {
    if (waiting_) return;
    waiting_ = true;
    http().get(Engine::current().settings().server + "/port/api/protocal?p_type=1",
               [this](const HttpResponse& response) { onResponseCallback(response); });
}

void YinSiZhengCeManager::onResponseCallback(const HttpResponse& response) {
    waiting_ = false;
    if (!response.succeeded()) return logLine(format("http fail: {}", response.error));
    rapidjson::Document answer;
    answer.Parse<rapidjson::kParseIterativeFlag>(response.body.data(), response.body.size());
    const Json& content = memberOf(memberOf(answer, "data"), "p_content");
    if (!content.IsString()) return;
    const std::string_view html(content.GetString(), content.GetStringLength());
    traceLine(format("http yinsizhengce neirong:{}", html));
    decodeNeiRong(html);
}

void YinSiZhengCeManager::decodeNeiRong(std::string_view html) {
    std::string text;
    // Adds the line, if it fits whole; a first line that does not is cut to fit.
    const auto keeps = [&text](std::string_view line) {
        if (text.size() + line.size() < kLongestText) {
            text.append(line) += '\n';
            return true;
        }
        if (text.empty()) text.append(wholeCharactersOf(line, kLongestText - 1)) += '\n';
        logLine(format("the privacy policy is longer than {} bytes: the rest is left out", kLongestText));
        return false;
    };
    for (const std::string& paragraph : decodeNeiRongQie(html, "</p>")) {
        for (const std::string& line : decodeNeiRongQie(paragraph, "<br/>")) {
            if (!keeps(decodeNeiRongQu(line))) return setYinSiNeiRong(std::move(text));
        }
    }
    setYinSiNeiRong(std::move(text));
}

std::vector<std::string> YinSiZhengCeManager::decodeNeiRongQie(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces = DataManager::getStringVector(text, separator);
    if (pieces.empty()) pieces.emplace_back();
    return pieces;
}

std::string YinSiZhengCeManager::decodeNeiRongQu(std::string_view line) {
    return replaceSpans(replaceSpans(line, '<', '>', ""), '&', ';', " ");
}

}  // namespace game
