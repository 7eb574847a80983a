#include <gtest/gtest.h>

#include <array>

#include "records/key_file.h"

namespace cw::records {
namespace {

const std::string Sample = "[Version]\r\n"
                           "Version=0300\r\n"
                           "\r\n"
                           "[0018]\r\n"
                           "Bob Smith=222\r\n"
                           "Bob=111\r\n"
                           "\r\n"
                           "[0019]\r\n"
                           "Anna =333   \r\n";

TEST(KeyFile, ReadsKeysOnlyAsWholeNamesBeforeTheEqualsSign) {
    const KeyFile file = KeyFile::Parse(Sample);
    EXPECT_EQ(file.ReadKey("0018", "Bob"), "111");
    EXPECT_EQ(file.ReadKey("0018", "Bob Smith"), "222");
    EXPECT_EQ(file.ReadKey("0019", "Anna"), "333");
    EXPECT_EQ(file.ReadKey("0019", "Bob"), std::nullopt);
    EXPECT_EQ(file.ReadKey("0020", "Bob"), std::nullopt);
    EXPECT_EQ(file.ReadKey("0018", "bob"), std::nullopt);
    EXPECT_EQ(file.ListSections(), (std::vector<std::string>{"Version", "0018", "0019"}));
}

TEST(KeyFile, FindsASectionOnlyAsALineOfItsOwn) {
    const KeyFile file = KeyFile::Parse("[Version]\r\nNote=see [0018]\r\nx[0018]\r\n[0018]\r\nBob=1\r\n");
    EXPECT_EQ(file.ReadKey("0018", "Bob"), "1");
    EXPECT_EQ(file.ReadKey("0018", "Note"), std::nullopt);
    EXPECT_EQ(file.ReadKey("Version", "Note"), "see [0018]");
}

TEST(KeyFile, ChangingAValueLeavesEveryOtherByteAsItWas) {
    const std::string lfFile = "[A]\nx=1\ny=22\n[B]\r\nz=3";
    KeyFile file = KeyFile::Parse(lfFile);
    EXPECT_EQ(file.Serialize(), lfFile);
    file.WriteKey("A", "y", "99");
    EXPECT_EQ(file.Serialize(), "[A]\nx=1\ny=99\n[B]\r\nz=3");
    // A value of another width stays whole and does not spill into the next line.
    file.WriteKey("A", "y", "123456789");
    EXPECT_EQ(file.Serialize(), "[A]\nx=1\ny=123456789\n[B]\r\nz=3");
    file.WriteKey("A", "y", "");
    EXPECT_EQ(file.Serialize(), "[A]\nx=1\ny=\n[B]\r\nz=3");
    EXPECT_EQ(file.ReadKey("B", "z"), "3");
}

TEST(KeyFile, AMissingSectionIsAppendedAfterAnEmptyLine) {
    KeyFile file = KeyFile::Parse("[Version]\r\nVersion=0300\r\n");
    file.WriteKey("0018", "Anna", "v");
    EXPECT_EQ(file.Serialize(), "[Version]\r\nVersion=0300\r\n\r\n[0018]\r\nAnna=v\r\n");
    // A last line without its end gets one, and no empty line.
    KeyFile unfinished = KeyFile::Parse("[Version]\r\nVersion=0300");
    unfinished.WriteKey("0018", "Anna", "v");
    EXPECT_EQ(unfinished.Serialize(), "[Version]\r\nVersion=0300\r\n[0018]\r\nAnna=v\r\n");
}

TEST(KeyFile, AMissingKeyJoinsTheEndOfItsSection) {
    KeyFile file = KeyFile::Parse(Sample);
    file.WriteKey("0018", "Carla", "444");
    file.WriteKey("0019", "Dan", "555");
    EXPECT_EQ(file.Serialize(), "[Version]\r\nVersion=0300\r\n\r\n"
                                "[0018]\r\nBob Smith=222\r\nBob=111\r\nCarla=444\r\n\r\n"
                                "[0019]\r\nAnna =333   \r\nDan=555\r\n");
}

TEST(KeyFile, RenamesOnlyTheWholeName) {
    KeyFile file = KeyFile::Parse(Sample);
    EXPECT_EQ(file.RenameKeyEverywhere("Bob", "Robert"), 1);
    EXPECT_EQ(file.ReadKey("0018", "Robert"), "111");
    EXPECT_EQ(file.ReadKey("0018", "Bob Smith"), "222");
    EXPECT_EQ(file.ReadKey("0018", "Bob"), std::nullopt);
}

TEST(KeyFile, RemovesSectionsAndKeys) {
    KeyFile file = KeyFile::Parse(Sample);
    EXPECT_TRUE(file.RemoveSection("0018"));
    EXPECT_FALSE(file.RemoveSection("0018"));
    EXPECT_EQ(file.Serialize(), "[Version]\r\nVersion=0300\r\n\r\n[0019]\r\nAnna =333   \r\n");
    EXPECT_TRUE(file.RemoveKey("0019", "Anna"));
    EXPECT_EQ(file.ReadSectionLines("0019").size(), 0u);
}

TEST(KeyFile, EditsOfAnyWidthMoveTheLinesAfterThemWhole) {
    KeyFile file = KeyFile::Parse("[A]\nx=1\r\ny=2\n[B]\r\nx=3");
    const int edited =
        file.EditKeyLines([](std::string_view section, std::string_view key, std::string& value) {
            if (key != "x")
                return false;
            value = section == "A" ? std::string("a much longer value") : std::string();
            return true;
        });
    EXPECT_EQ(edited, 2);
    EXPECT_EQ(file.Serialize(), "[A]\nx=a much longer value\r\ny=2\n[B]\r\nx=");
    EXPECT_EQ(file.RenameKeyEverywhere("x", "a longer key"), 2);
    EXPECT_EQ(file.Serialize(), "[A]\na longer key=a much longer value\r\ny=2\n[B]\r\na longer key=");
    EXPECT_EQ(file.ReadKey("A", "y"), "2");
    // The unfinished last line goes whole; the next key gets a line end of its own.
    EXPECT_TRUE(file.RemoveKey("B", "a longer key"));
    file.WriteKey("B", "z", "4");
    EXPECT_EQ(file.Serialize(), "[A]\na longer key=a much longer value\r\ny=2\n[B]\r\nz=4\r\n");
    EXPECT_TRUE(file.RenameSection("A", "Renamed"));
    EXPECT_TRUE(file.RemoveSection("B"));
    EXPECT_EQ(file.Serialize(), "[Renamed]\na longer key=a much longer value\r\ny=2\n");
}

TEST(KeyFile, ReadKeysKeepsTheDefaultsOfMissingKeys) {
    const KeyFile file = KeyFile::Parse(Sample);
    const std::array<std::string_view, 3> keys = {"Bob", "Nobody", "Bob Smith"};
    std::array<std::string_view, 3> values = {"d1", "d2", "d3"};
    EXPECT_FALSE(file.ReadKeys("0018", keys, values));
    EXPECT_EQ(values, (std::array<std::string_view, 3>{"111", "d2", "222"}));
}

TEST(KeyFile, TheSettingsDialectIgnoresCaseAndBlanksAroundValues) {
    KeyFile file = KeyFile::Parse("[preference]\r\n  Game_Name =  Klondike  \r\n", SettingsDialect);
    EXPECT_EQ(file.ReadKey("Preference", "Game_name"), "Klondike");
    file.WriteKey("PREFERENCE", "game_name", "Spider");
    EXPECT_EQ(file.Serialize(), "[preference]\r\n  Game_Name =Spider\r\n");
}

TEST(KeyFile, SurvivesBytesThatAreNoKeyFile) {
    std::string garbage;
    for (int i = 0; i < 4096; ++i)
        garbage += static_cast<char>((i * 37) % 256);
    KeyFile file = KeyFile::Parse(garbage);
    EXPECT_EQ(file.Serialize(), garbage);
    file.WriteKey("0018", "Anna", "1");
    EXPECT_EQ(file.ReadKey("0018", "Anna"), "1");
    EXPECT_TRUE(file.Serialize().starts_with(garbage));
}

} // namespace
} // namespace cw::records
