#pragma once

#include "bake/Baker.h"
#include "bake/drawing/Pixels.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

/// A small art folder of a test's own, and its assets.
class Workshop : public testing::Test {
protected:
    void write(const std::string& name, std::string_view content) const { folder_.write("art/" + name, content); }
    /// Writes a drawing whose viewBox is 10 units square.
    void draw(const std::string& name, const std::string& content) const {
        write(name, R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)" + content + "</svg>");
    }

    /// Bakes, and gives all the problems as one text.
    std::string problems() {
        report_ = bake::bakeAssets(order_);
        std::string text;
        for (const auto& [manifest, line, message] : report_.problems) {
            text += manifest.string() + ":" + std::to_string(line) + ": " + message + "\n";
        }
        return text;
    }
    /// Bakes, expecting no problem, and gives the number of rules that had to be made.
    int bake() {
        EXPECT_EQ(problems(), "");
        return report_.made;
    }

    bool has(const std::string& name) const { return exists(order_.assets / name); }
    std::string asset(const std::string& name) const { return bake::readFile(order_.assets / name); }
    engine::Image picture(const std::string& name) const { return bake::decodePng(asset(name)); }

    TempFolder folder_;
    bake::Order order_{.art = folder_.path() / "art",
                       .assets = folder_.path() / "assets",
                       .cache = folder_.path() / "cache",
                       .threads = 2};
    bake::Report report_;
};
