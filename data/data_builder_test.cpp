/*
 * Pins the wire form byte by byte. Hex fixtures are decoded and compared as printed text,
 * malformed ones must fail with an exact message, and built objects are encoded and compared as
 * hex. Sample roots then go both ways between DataBuilder and the protobuf generated classes, in
 * both wire forms. The last tests cover the model keys and the refusal of derived classes. Table
 * rows carry a name that is printed with a failed comparison.
 */
#include "data/data_builder.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "data/root.h"
#include "data/testing/oracle_mirror.h"
#include "data/testing/sample_data.h"
#include "engine/test_support.h"

namespace {

using namespace Data;
using Testing::BytesToHex;
using Testing::Describe;
using Testing::HexToBytes;

class DataBuilderTest : public engine::testing::EngineTest {};

// Text of a level with an unset key and with num and d at 0; cases that set one of these spell out
// the whole text. This function hides Data::Level from unqualified lookup, so the tests write the
// class name in full.
std::string Level(const char* body) { return std::string("{key:- num:0 d:0 ") + body + "}"; }
// A level without field 3 still prints a board, with the default budget of 40.
constexpr const char* kNoBubblesDefaultBoard = "bubbles:[] bc:{color:[] start:[] star:[] moves:40}";

TEST_F(DataBuilderTest, DecodesLevelFixtures) {
  struct Case {
    const char* name;
    const char* hex;
    std::string expected;
  };
  const std::string board = "bc:{color:[] start:[] star:[] moves:40}";
  // A tag is the field number times 8 plus the wire type. 1a is 3 * 8 + 2, so 1a 04 12 02 01 02 is
  // a board of four bytes whose field 2 is a packed list of 1 and 2. The key is field 100: its
  // tag, 802, takes the two bytes a2 06.
  const Case cases[] = {
      {"no fields", "", Level(kNoBubblesDefaultBoard)},
      {"a board condition without a budget has 40 moves", "1a 02 08 01",
       Level("bubbles:[] bc:{color:[1] start:[] star:[] moves:40}")},
      {"packed start colours", "1a 04 12 02 01 02", Level("bubbles:[] bc:{color:[] start:[1,2] star:[] moves:40}")},
      {"unpacked start colours", "1a 04 10 01 10 02", Level("bubbles:[] bc:{color:[] start:[1,2] star:[] moves:40}")},
      {"split colour fields append in order, packed or not", "1a 08 08 01 12 01 05 0a 01 02",
       Level("bubbles:[] bc:{color:[1,2] start:[5] star:[] moves:40}")},
      {"two board conditions merge into the level's one", "1a 02 20 00 1a 02 08 03",
       Level("bubbles:[] bc:{color:[3] start:[] star:[] moves:0}")},
      {"a repeated singular field keeps its last value", "08 01 08 02 a2 06 01 61 a2 06 01 62",
       "{key:\"b\" num:2 d:0 " + std::string(kNoBubblesDefaultBoard) + "}"},
      {"fields in any order, an empty key kept", "20 03 a2 06 00 08 07",
       "{key:\"\" num:7 d:3 " + std::string(kNoBubblesDefaultBoard) + "}"},
      {"unknown fields of every wire type are skipped",
       "38 96 01 45 01 02 03 04 49 01 02 03 04 05 06 07 08 52 03 61 62 63 5b 08 01 5b 5c 5c 08 05",
       "{key:- num:5 d:0 " + std::string(kNoBubblesDefaultBoard) + "}"},
      {"unknown fields inside a bubble are skipped", "12 04 28 01 08 04", Level(("bubbles:[(4,0,0,0)] " + board).c_str())},
      {"an empty bubble is (0, 0, 0, 0)", "12 00", Level(("bubbles:[(0,0,0,0)] " + board).c_str())},
      {"bubbles append across separate fields", "12 02 08 01 20 01 12 02 08 02",
       "{key:- num:0 d:1 bubbles:[(1,0,0,0) (2,0,0,0)] " + board + "}"},
      {"a negative integer in ten bytes", "20 ff ff ff ff ff ff ff ff ff 01",
       "{key:- num:0 d:-1 " + std::string(kNoBubblesDefaultBoard) + "}"},
      {"a negative integer in five bytes", "20 ff ff ff ff 0f",
       "{key:- num:0 d:-1 " + std::string(kNoBubblesDefaultBoard) + "}"},
  };
  for (const Case& c : cases) {
    // No object is passed in, so each case starts from a new level and its defaults.
    const auto level = DataBuilder::Decode<Data::Level>(HexToBytes(c.hex));
    EXPECT_EQ(Describe(*level), c.expected) << c.name;
  }
}

// The whole message must match, byte offset included.
TEST_F(DataBuilderTest, RefusesMalformedFixtures) {
  struct Case {
    const char* name;
    const char* hex;
    const char* error;
  };
  // Offsets count from the start of the whole input, even inside a sub-message: in 1a 03 0a 05 01
  // the inner length 05 ends at byte 4, with one byte left. A varint cut off by the end is
  // reported at that end (08 96 gives byte 2), an overlong one where it starts (byte 1).
  const Case cases[] = {
      {"truncated varint", "08 96", "truncated varint at byte 2"},
      {"varint longer than ten bytes", "08 ff ff ff ff ff ff ff ff ff ff 01", "truncated varint at byte 1"},
      {"truncated tag", "a2", "truncated or zero field tag at byte 1"},
      {"truncated length", "12", "truncated length at byte 1"},
      {"length past the end", "12 05 08 01", "length 5 runs past the end (2 bytes left) at byte 2"},
      {"length past the enclosing message", "1a 03 0a 05 01", "length 5 runs past the end (1 bytes left) at byte 4"},
      {"truncated packed list", "1a 03 0a 01 96", "truncated varint in a packed list at byte 5"},
      {"sub-message as a varint", "18 01",
       "Data.Level.boardCondition (field 3) came as a varint, expected a sub-message at byte 1"},
      {"integer as a fixed 64-bit value", "09 01 02 03 04 05 06 07 08",
       "Data.Level.num (field 1) came as a fixed 64-bit value, expected a varint at byte 1"},
      {"text as a varint", "a0 06 01", "Data.Level.key (field 100) came as a varint, expected a text at byte 2"},
      {"field number 0", "02 00", "field number 0 at byte 1"},
      {"zero tag", "00", "truncated or zero field tag at byte 1"},
      {"wire type 6", "3e", "invalid wire type 6 of field 7 at byte 1"},
      {"group not closed", "5b 08 01", "group 11 is not closed at byte 3"},
      {"end of a group never started", "5c", "end of group 11 without its start at byte 1"},
      {"end of another group", "5b 64", "end of group 12 inside group 11 at byte 2"},
      {"truncated unknown fixed 32-bit value", "45 01 02", "truncated fixed 32-bit value at byte 3"},
  };
  for (const Case& c : cases) {
    try {
      DataBuilder::Decode<Data::Level>(HexToBytes(c.hex));
      // Reached only when the bytes were accepted. ADD_FAILURE does not return, so the remaining
      // cases still run.
      ADD_FAILURE() << c.name << ": decoded";
    } catch (const DataFileException& e) {
      EXPECT_STREQ(e.what(), c.error) << c.name;
    }
  }
}

TEST_F(DataBuilderTest, WritesOnlyWhatDiffersFromItsFieldsDefaultOrEveryIntegerForTheAuthoringSave) {
  struct Case {
    const char* name;
    // A function, so that rows for different message classes share one table and encoding waits
    // for the loop below.
    std::function<std::string()> encode;
    const char* hex;
  };
  // Gives a function that makes a new level, applies change and encodes it, so one edit can be
  // checked in both forms. change is captured by copy because the result outlives this call.
  auto levelWith = [](auto&& change) {
    return [change](WireForm form) {
      Data::Level level;
      change(level);
      return DataBuilder::Encode(level, form);
    };
  };
  const auto plainLevel = levelWith([](Data::Level&) {});
  const auto keyedLevel = levelWith([](Data::Level& l) {
    l.key = "";
    l.num = 2;
  });
  // The test for leaving a field out is its own default, not zero: a budget of 0 is written as 20
  // 00, while 40 (hex 28) appears only with every integer. Repeated values are all written, since
  // a dropped 0 would shorten the list. A negative integer is extended to 64 bits and so takes ten
  // bytes.
  const Case cases[] = {
      {"empty bubble", [] { return DataBuilder::Encode(Bubble{}); }, ""},
      {"bubble with zeros between", [] { return DataBuilder::Encode(Bubble{1, 0, 2, 0}); }, "08 01 18 02"},
      {"negative column", [] { return DataBuilder::Encode(Bubble{-1, 0, 0, 0}); }, "08 ff ff ff ff ff ff ff ff ff 01"},
      {"empty bubble, every integer", [] { return DataBuilder::Encode(Bubble{}, WireForm::AllIntegers); },
       "08 00 10 00 18 00 20 00"},
      {"default board", [] { return DataBuilder::Encode(BoardCondition{}); }, ""},
      {"budget of 0", [] { return DataBuilder::Encode(BoardCondition{{}, {}, {}, 0}); }, "20 00"},
      {"colours unpacked, zeros included", [] { return DataBuilder::Encode(BoardCondition{{0, 3}, {}, {}, 40}); },
       "08 00 08 03"},
      {"default board, every integer", [] { return DataBuilder::Encode(BoardCondition{}, WireForm::AllIntegers); },
       "20 28"},
      {"new level: its board is always there", [&] { return plainLevel(WireForm::OmitDefaults); }, "1a 00"},
      {"new level, every integer", [&] { return plainLevel(WireForm::AllIntegers); }, "08 00 1a 02 20 28 20 00"},
      {"empty key is written", [&] { return keyedLevel(WireForm::OmitDefaults); }, "08 02 1a 00 a2 06 00"},
      {"empty reward id is written", [] { return DataBuilder::Encode(RewardItem{0, ""}); }, "12 00"},
      {"unset levels are skipped",
       [] {
         // Only the second level reaches the bytes: 0a 01 41 is the name, 92 03 the tag of field
         // 50 (50 * 8 + 2 = 402), 02 the length and 1a 00 a level with an empty board.
         Package p;
         p.name = "A";
         p.levels.push_back(nullptr);
         p.levels.push_back(std::make_unique<Data::Level>());
         return DataBuilder::Encode(p);
       },
       "0a 01 41 92 03 02 1a 00"},
      {"new root", [] { return DataBuilder::Encode(Root{}); }, "0a 00"},
  };
  for (const Case& c : cases) EXPECT_EQ(BytesToHex(c.encode()), c.hex) << c.name;
}

// A missing budget reads as 40, so a 0 that was left out would come back as 40.
TEST_F(DataBuilderTest, AMoveBudgetOfZeroSurvivesBothFormsAndAMissingOneReadsForty) {
  Data::Level level;
  level.boardCondition.moveCount = 0;
  for (WireForm form : {WireForm::OmitDefaults, WireForm::AllIntegers})
    EXPECT_EQ(DataBuilder::Decode<Data::Level>(DataBuilder::Encode(level, form))->boardCondition.moveCount, 0);
  level.boardCondition.moveCount = 40;
  // Shows that 40 is absent from the bytes, so the check after it exercises the reader's default
  // and not a stored value.
  EXPECT_EQ(BytesToHex(DataBuilder::Encode(level)), "1a 00");
  EXPECT_EQ(DataBuilder::Decode<Data::Level>(DataBuilder::Encode(level))->boardCondition.moveCount, 40);
}

// The oracle: libprotobuf's generated code for a .proto with the same numbers and defaults.
TEST_F(DataBuilderTest, AgreesWithTheGeneratedCodeOnTheSameBytes) {
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    auto root = Testing::MakeSampleRoot(2, 3, seed);
    // The edits need a sample with at least two packages, three levels in the second, and a bubble
    // in this level.
    Data::Level& edge = *root->packages[0]->levels[0];
    // The ends of the range: INT_MIN takes ten bytes as a varint, INT_MAX five.
    edge.d = INT_MIN;
    edge.num = INT_MAX;
    edge.bubbles[0].x = -7;
    // Odd seeds get a budget that must be written, even ones the default that may be left out.
    root->packages[1]->levels[2]->boardCondition.moveCount = seed % 2 ? 0 : 40;
    // Taken after the edits, as both decoders are measured against it.
    const std::string expected = Describe(*root);

    for (bool all : {false, true}) {
      gw_oracle::Root oracle;
      Testing::ToOracle(*root, oracle, all);
      const std::string theirs = oracle.SerializeAsString();
      const std::string ours = DataBuilder::Encode(*root, all ? WireForm::AllIntegers : WireForm::OmitDefaults);
      // Stricter than decoding needs: equal bytes also pin the field order and the unpacked lists.
      EXPECT_EQ(ours, theirs) << "seed " << seed << (all ? ", every integer" : "");

      // Each side reads the other's bytes, so a mistake shared by our reader and writer cannot
      // cancel out.
      gw_oracle::Root parsed;
      ASSERT_TRUE(parsed.ParseFromString(ours));
      EXPECT_EQ(Testing::DescribeOracle(parsed), expected) << "seed " << seed;
      EXPECT_EQ(Describe(*DataBuilder::Decode<Root>(theirs)), expected) << "seed " << seed;
    }
  }

  // num and d must survive among fields that a level does not know, and the extra bubble must not
  // end up in bubbles.
  gw_oracle::LevelWithExtras extras;
  extras.set_num(3);
  extras.set_wide(-1234567890123LL);
  extras.set_f32(7);
  extras.set_f64(9);
  extras.set_note("skipped");
  extras.add_extra_bubbles()->set_x(4);
  extras.set_d(2);
  EXPECT_EQ(Describe(*DataBuilder::Decode<Data::Level>(extras.SerializeAsString())),
            "{key:- num:3 d:2 " + std::string(kNoBubblesDefaultBoard) + "}");
}

TEST_F(DataBuilderTest, KnowsItsTenMessageClassesByModelKey) {
  // int and LevelRecord are outside the model and cover the -1 result.
  EXPECT_EQ((std::vector<int>{DataBuilder::GetKey<BoardCondition>(), DataBuilder::GetKey<Bubble>(),
                              DataBuilder::GetKey<CollectBlock>(), DataBuilder::GetKey<Data::Level>(),
                              DataBuilder::GetKey<Package>(), DataBuilder::GetKey<RewardItem>(),
                              DataBuilder::GetKey<Root>(), DataBuilder::GetKey<UserData>(),
                              DataBuilder::GetKey<WeekendQuest>(), DataBuilder::GetKey<WeekendQuests>(),
                              DataBuilder::GetKey<int>(), DataBuilder::GetKey<LevelRecord>()}),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, -1}));
}

// Adds no fields, so only the runtime type tells it from a plain level.
class EditedLevel : public Data::Level {};

TEST_F(DataBuilderTest, RefusesAnObjectOfADerivedClass) {
  // Here the derived object sits behind a base pointer, as a sub-message; below it is the message
  // itself.
  Package package;
  package.levels.push_back(std::make_unique<EditedLevel>());
  EXPECT_THROW(DataBuilder::Encode(package), DataFileException);
  EditedLevel level;
  // T is named because deduction would pick EditedLevel, and the object would then not be of a
  // class derived from T.
  EXPECT_THROW(DataBuilder::Encode<Data::Level>(level), DataFileException);
}

}  // namespace
