// The language choice and the string tables as the game reads them.
#include "scene/locale.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/test_support.h"
#include "platform/debugger.h"
#include "scene/locale_string.h"
#include "sdk/system_language.h"

namespace {

namespace fs = std::filesystem;
using engine::LogType;

// Gives each test an empty resource folder of its own. Tables must be written and the device
// language set before the first Locale read, because that read fixes both for the run.
class LocaleTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id and the test's name keep test processes running side by side out of each
    // other's folders.
    dir_ = fs::temp_directory_path() /
           ("gw-locale-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run with the same process id and test name may have left behind.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    engine::Resources::SetRoots({dir_.string()});
  }
  void TearDown() override {
    EngineTest::TearDown();
    fs::remove_all(dir_);
  }
  // The stream is a temporary, so the file is closed and complete when the statement ends.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / (name + ".txt")) << text; }
  void OnDevice(const std::string& language) { sdk::SystemLanguage::SetCode(language); }

  fs::path dir_;
};

TEST_F(LocaleTest, TheDeviceLanguagePicksTheRow) {
  struct Row {
    const char* language;
    const char* name;
    const char* text;
  };
  const Row rows[] = {
      {"nb", "NO", "hei"}, {"nn", "NO", "hei"}, {"no", "NO", "hei"}, {"da", "DK", "hej"}, {"de", "DE", "hallo"},
      {"sv", "SE", "hej!"}, {"en", "EN", "hello"}, {"fi", "EN", "hello"}, {"", "EN", "hello"},
  };
  // Three codes share the NO row, while "fi" and the empty code have no row of their own and read
  // EN.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.language);
    // Each row needs a fresh start, or the language chosen for the row before would stay. The
    // reset also drops the test's folder, so the roots are set again.
    engine::Engine::Reset();
    engine::Resources::SetRoots({dir_.string()});
    Write("StringTable", "KEY,greeting\nEN,hello\nSE,hej!\nDK,hej\nNO,hei\nDE,hallo\n");
    OnDevice(row.language);
    EXPECT_EQ(Locale::name(), row.name);
    EXPECT_EQ(Locale::GetString("greeting"), row.text);
  }
}

// A language without a row of its own reads the EN row, else the first language row.
TEST_F(LocaleTest, ALanguageWithoutARowFallsBackToEnglish) {
  struct Row {
    const char* table;
    const char* text;
  };
  // The tables differ in where EN stands: first, after DE, or nowhere. In the third, Swedish finds
  // neither SE nor EN and takes DE, the first language row.
  const Row rows[] = {
      {"KEY,greeting\nEN,hello\nDE,hallo", "hello"},
      {"KEY,greeting\nDE,hallo\nEN,hello\nDK,hej", "hello"},
      {"KEY,greeting\nDE,hallo\nDK,hej", "hallo"},
      {"KEY,greeting", "greeting"},  // no language row: every key is its own text
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.table);
    engine::Engine::Reset();
    engine::Resources::SetRoots({dir_.string()});
    Write("StringTable", row.table);
    OnDevice("sv");
    // The name stays SE although no table here has such a row: only the lookup of texts falls
    // back, not the choice of language.
    EXPECT_EQ(Locale::name(), "SE");
    EXPECT_EQ(Locale::GetString("greeting"), row.text);
  }
}

TEST_F(LocaleTest, BothTablesLoadTheCommonOneFirstAndUnknownKeysComeBackAsThemselves) {
  Write("platformCommonText", "KEY,ok,shared\nEN,OK,common\n");
  Write("StringTable", "KEY,play,shared\nEN,Play,game\n");
  OnDevice("en");
  // "shared" is in both tables and ends as "game", which shows that StringTable is loaded after
  // platformCommonText.
  EXPECT_EQ(Locale::stringTable(),
            (std::map<std::string, std::string, std::less<>>{{"ok", "OK"}, {"play", "Play"}, {"shared", "game"}}));
  EXPECT_EQ(Locale::GetString("nowhere"), "nowhere");
  EXPECT_EQ(Locale::GetString(""), "");
}

TEST_F(LocaleTest, AMissingTableWarnsAndTheOtherStillLoads) {
  engine::LogCapture logs;
  Write("StringTable", "KEY,play\nEN,Play\n");
  OnDevice("en");
  // This first read loads both tables, so the capture has to be in place before it.
  EXPECT_EQ(Locale::GetString("play"), "Play");
  EXPECT_EQ(logs.Messages(LogType::Warning), std::vector<std::string>{"stringTable [platformCommonText] not found"});
  // Called directly, the loader reports each table by its result; loading one a second time still
  // succeeds.
  EXPECT_FALSE(Locale::LoadStringTable("NoSuchTable"));
  EXPECT_TRUE(Locale::LoadStringTable("StringTable"));
}

TEST_F(LocaleTest, BadTablesAreReadAsFarAsTheyGoWithTheirWarnings) {
  engine::LogCapture logs;
  // The DE row has two texts for three keys: k1 and k2 get theirs, k3 gets none, is named in the
  // error and reads as itself.
  Write("platformCommonText", "KEY,k1,k2,k3\nEN,one\nDE,eins,zwei\n");  // short rows
  // DE has three texts for two keys, so one is dropped. The open quote stands in the EN row and is
  // warned about even though DE is read. The expected "b" and "y" carry no carriage return.
  Write("StringTable", "KEY,a,b\r\nEN,\"open,b\r\nDE,x,y,extra\r\n");   // an open quote; a long row
  OnDevice("de");
  EXPECT_EQ(Locale::stringTable(),
            (std::map<std::string, std::string, std::less<>>{{"a", "x"}, {"b", "y"}, {"k1", "eins"}, {"k2", "zwei"}}));
  EXPECT_EQ(Locale::GetString("k3"), "k3");
  EXPECT_EQ(logs.Messages(LogType::Error), std::vector<std::string>{"Miss match Locale String Table : k3"});
  EXPECT_EQ(logs.Messages(LogType::Warning),
            (std::vector<std::string>{
                "stringTable [StringTable] line 2: a quoted cell is not closed; it runs to the end of the line",
                "stringTable [StringTable] : the DE row has 1 cells more than keys; they are dropped"}));

  engine::Engine::Reset();
  engine::Resources::SetRoots({dir_.string()});
  // The lists below are compared whole, so the first half's messages must go.
  logs.Clear();
  // An empty table gets a warning different from that of a missing one.
  Write("platformCommonText", "");
  // Two keys lack a text here, yet one error is expected, naming only the first.
  Write("StringTable", "KEY,a,b\nEN\n");  // a row without a text: the first key is named
  OnDevice("en");
  EXPECT_EQ(Locale::GetString("a"), "a");
  EXPECT_EQ(logs.Messages(LogType::Error), std::vector<std::string>{"Miss match Locale String Table : a"});
  EXPECT_EQ(logs.Messages(LogType::Warning), std::vector<std::string>{"stringTable [platformCommonText] is empty"});
}

TEST_F(LocaleTest, TheLanguageIsChosenOnceForTheRun) {
  Write("StringTable", "KEY,greeting\nEN,hello\nDE,hallo\n");
  OnDevice("de");
  EXPECT_EQ(Locale::current(), LocaleType::DE);
  // The read above has fixed the language, so a new device code changes neither the choice nor the
  // texts.
  OnDevice("en");
  EXPECT_EQ(Locale::current(), LocaleType::DE);
  EXPECT_EQ(Locale::GetString("greeting"), "hallo");
}

TEST_F(LocaleTest, ALocaleStringReadsAsTheChosenLanguage) {
  OnDevice("da");
  LocaleString text;
  EXPECT_EQ(text.str(), "");
  text.SetAll("same");
  EXPECT_EQ(std::string(text), "same");
  // Set replaces one field only: DK and EN now differ, and the Danish device reads DK.
  EXPECT_TRUE(text.Set("DK", "dansk"));
  EXPECT_TRUE(text.Set("EN", "english"));
  EXPECT_EQ(text.str(), "dansk");
  EXPECT_EQ(*text.EN, "english");
  engine::LogCapture logs;
  EXPECT_FALSE(text.Set("FI", "suomi"));
  EXPECT_EQ(logs.Messages(LogType::Warning), std::vector<std::string>{"LocaleString.Set : no language FI"});
}

// The game's own tables: both rows of each are whole, and a German device reads German.
TEST_F(LocaleTest, TheShippedTablesHoldEveryKeyInEveryRow) {
  engine::Engine::Reset();  // the built-in resource folders
  // Captures from before the first read, since the warnings and errors of a faulty table come
  // while it loads.
  engine::LogCapture logs;
  OnDevice("de");
  EXPECT_EQ(Locale::GetString("loading"), "Lädt...");
  EXPECT_EQ(Locale::GetString("ready_mission"), "Lass alle Blasen\nin {0} Zügen platzen!");
  EXPECT_EQ(logs.Count(LogType::Warning) + logs.Count(LogType::Error), 0);

  // Without the reset the German choice would hold and the English row would go unread.
  engine::Engine::Reset();
  OnDevice("en");
  EXPECT_EQ(Locale::GetString("ready_mission"), "Pop all bubbles\nin {0} moves!");
  EXPECT_EQ(Locale::GetString("tuto_281_0"), "Clouds can hold up other\nbubbles. Hit them to drop\neverything they're touching!");
  EXPECT_EQ(logs.Count(LogType::Warning) + logs.Count(LogType::Error), 0);
}

}  // namespace
