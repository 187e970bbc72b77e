/*
 * Bakes a French text table against the keys of an English one and reads the list back or checks
 * the complaint. The fixture sets up the manifest and the English table, and each test supplies
 * the French one. Assets and cache stay in the same folder throughout a test, so a second bake
 * there can meet the results of the first.
 */
#include "bake/Baker.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

namespace {

using testing::AllOf;
using testing::HasSubstr;

class TextsTest : public testing::Test {
protected:
    TextsTest() {
        folder.write("art/manifest.txt", "texts french.xml french.txt\n");
        folder.write("art/english.txt", "1 = Hello\nyes = Yes\n");
    }

    bake::Report bakeFrench(std::string_view table) const {
        folder.write("art/french.txt", table);
        return bake::bakeAssets({folder.path() / "art", folder.path() / "assets", folder.path() / "cache"});
    }

    TempFolder folder;
};

TEST_F(TextsTest, WritesEachTextUnchangedUnderItsKey) {
    // Only the first equals sign divides key from text. The later one and the "#1" belong to the
    // text, while the blanks around it and the carriage return do not.
    ASSERT_TRUE(bakeFrench("# note = no text\r\n\r\nyes=Oui\r\n  1 =  Fée & <lutin> = #1 \r\n").problems.empty());

    pugi::xml_document list;
    ASSERT_TRUE(list.load_file((folder.path() / "assets/french.xml").c_str()));
    bake::Values texts;
    // Keys and values alternate in an entry, so its first string is the id and its last child is
    // the text.
    for (const pugi::xpath_node entry : list.select_nodes("/plist/array/dict[key[1]='id' and key[2]='info']")) {
        texts[entry.node().child_value("string")] = entry.node().last_child().child_value();
    }
    EXPECT_EQ(texts, (bake::Values{{"1", "Fée & <lutin> = #1"}, {"yes", "Oui"}}));
}

TEST_F(TextsTest, AFaultyTableFailsWithItsName) {
    // Each table has a single fault and must give a single problem. The last one uses a
    // private-use character, for which a font is not expected to have a glyph.
    const std::pair<const char*, const char*> faults[] = {
        {"1 = Salut\nyes = Oui\n1 = Coucou", "line 3 of french.txt repeats the key \"1\""},
        {"1 = Salut", "\"yes\" of english.txt is missing"},
        {"1 = Salut\nyes = Oui\nno = Non", "\"no\" is not in english.txt"},
        {"1 = Salut\nyes Oui", "line 2"},
        {"1 =\nyes = Oui", "line 1"},
        {"1 = Salut \U0010FFF0\nyes = Oui", "no font"},
    };
    for (const auto& [table, complaint] : faults) {
        const bake::Report report = bakeFrench(table);
        ASSERT_EQ(report.problems.size(), 1u) << table;
        EXPECT_THAT(report.problems[0].message, AllOf(HasSubstr("french.txt"), HasSubstr(complaint)));
    }
}

TEST_F(TextsTest, ANewEnglishKeyFailsATableThatWasBakedBefore) {
    ASSERT_TRUE(bakeFrench("1 = Salut\nyes = Oui").problems.empty());
    folder.write("art/english.txt", "1 = Hello\nyes = Yes\nno = No\n");
    // The French table is the same as before and only the English one has grown, so the earlier
    // success must not be taken as still valid.
    EXPECT_EQ(bakeFrench("1 = Salut\nyes = Oui").problems.size(), 1u);
}

}  // namespace
