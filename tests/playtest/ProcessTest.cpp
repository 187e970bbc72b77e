/*
 * Tests the playtest program from outside, as a separate process that reads commands from a file
 * and answers each line with JSON. A run writes the commands, starts the program through the shell
 * in a temporary folder and collects its output lines. Runs within one test share that folder, so
 * they share a store exactly when they name the same saves folder.
 */
#include "engine/base/Format.h"
#include "platform/sdl/SdlImageCodec.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <sstream>

using engine::format;

namespace {

std::string contentOf(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

rapidjson::Document parsed(const std::string& line) {
    rapidjson::Document document;
    EXPECT_FALSE(document.Parse(line.c_str()).HasParseError()) << line;
    return document;
}

/// Runs the playtest program itself, as anyone outside would.
class PlaytestProcess : public testing::Test {
protected:
    /// The lines that it answers with; it must exit with 0.
    std::vector<std::string> run(std::string_view options, std::string_view commands,
                                 std::string_view saves = "saves") {
        folder.write("in", commands);
        // The program runs inside the temporary folder, so relative names, such as the pictures of
        // `shot`, end up there as well.
        const std::string command = format("cd '{}' && '{}' --save-dir {} {} <in >out", folder.path().string(),
                                           PLAYTEST_PROGRAM, saves, options);
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::vector<std::string> answers;
        std::ifstream out(folder.path() / "out");
        for (std::string line; std::getline(out, line);) answers.push_back(line);
        return answers;
    }

    TempFolder folder;
};

TEST_F(PlaytestProcess, AnswersEveryLineAndGoesOnAfterAMistake) {
    // The flag is the expected "ok", and the order is part of the test: `down 1 2` fails before
    // `start` and works after it, while `set` works only before it.
    const std::pair<const char*, bool> lines[] = {
        {"tree", false},         {"down 1 2", false}, {"set a 1.5", false}, {"set a 1", true},
        {"start", true},         {"start", false},    {"set a 2", false},   {"\"dance\\", false},
        {"wait", false},         {"wait -1", false},  {"wait nan", false},  {"wait 0.5", true},
        {"down 1", false},       {"down 1 2", true},  {"move 3 4", true},   {"up 3 4", true},
        {"host nothing", false}, {"back", true},      {"background", true}, {"foreground", true},
        {"shot a.png", false},
    };
    std::string commands;
    for (const auto& [line, ok] : lines) commands += format("{}\n", line);
    const std::vector<std::string> answers = run("", commands);
    // The counts must agree before the loop, which uses the index of an answer to look up its
    // line.
    ASSERT_EQ(answers.size(), std::size(lines));
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const rapidjson::Document answer = parsed(answers[i]);
        EXPECT_EQ(answer["ok"].GetBool(), lines[i].second) << lines[i].first;
        EXPECT_NE(answer.HasMember("error"), lines[i].second) << lines[i].first;
    }
}

TEST_F(PlaytestProcess, TheNextProcessReadsTheStore) {
    const std::vector<std::string> first = run("--language 9", "set flag true\nset number -7\nstart\nevents\nevents\n");
    EXPECT_NE(first.at(3).find("\"getLanguage\""), std::string::npos);
    // Answers count from 0, so 3 and 4 are the two `events`. The first hands over what has
    // gathered, which leaves the second empty.
    EXPECT_EQ(first.at(4), R"({"ok":true,"host":[],"sounds":[],"missing":[]})");
    // The same default saves folder is used without --language, so the 9 must have been stored by
    // the first run.
    EXPECT_EQ(run("", "get flag\nget number\nget language\nget absent"),
              (std::vector<std::string>{R"({"ok":true,"value":true})", R"({"ok":true,"value":-7})",
                                        R"({"ok":true,"value":9})", R"({"ok":true,"value":null})"}));
}

TEST_F(PlaytestProcess, TheSameSeedGivesTheSameTreeAndPicture) {
    constexpr std::string_view kOptions = "--draw --size 640x360 --seed 5";
    // Each run has its own saves folder, or the second would start from what the first had stored.
    // The answers must be equal although the pictures have different names.
    const std::vector<std::string> answers = run(kOptions, "start\ndown 100 100\nwait 0.2\ntree\nshot one.png", "one");
    EXPECT_EQ(run(kOptions, "start\ndown 100 100\nwait 0.2\ntree\nshot two.png", "two"), answers);
    const std::string picture = contentOf(folder.path() / "one.png");
    EXPECT_TRUE(picture == contentOf(folder.path() / "two.png"));
    EXPECT_EQ(platform::SdlImageCodec().decode(picture, 1000).width, 640);

    const rapidjson::Document tree = parsed(answers.at(3));
    EXPECT_TRUE(tree["scene"].IsInt());
    // The last number of the root's box is its height, 360 from --size 640x360.
    EXPECT_EQ(tree["root"]["box"][3].GetDouble(), 360);
    const rapidjson::Value& layer = tree["root"]["children"][0];
    EXPECT_STREQ(layer["class"].GetString(), "MainLayer");
    for (const char* key : {"name", "tag", "visible", "opacity", "at", "box", "children"})
        EXPECT_TRUE(layer.HasMember(key)) << key;
}

}  // namespace
