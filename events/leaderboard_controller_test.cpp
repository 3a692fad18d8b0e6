#include "events/leaderboard_controller.h"

#include <gtest/gtest.h>

#include "engine/player_prefs.h"
#include "events/testing/leaderboard_fixture.h"

namespace {

using events_testing::Fault;
using events_testing::LeaderboardFixture;

class LeaderboardControllerTest : public LeaderboardFixture {
 protected:
  void SetUp() override {
    LeaderboardFixture::SetUp();
    Build();
  }
};

// The first registration through the login popup, with the service failing at each step in turn:
// what the player reads, whether the popup still says it is connecting, and whether "PLAYER_ID" was
// stored.
TEST_F(LeaderboardControllerTest, RegistrationEndsWhereTheServiceFailsAndSaysWhy) {
  struct Case {
    const char* name;
    const char* call;  // scripted to fail; "" for none
    Fault fault;
    const char* warning;  // "" for none shown
    bool connecting;
    bool stored;
  };
  const Case cases[] = {
      {"the login fails", "LoginWithCustomID", Fault::Unavailable, "Check your network connection again!", false, false},
      {"the name is taken", "UpdateUserTitleDisplayName", Fault::NameTaken, "The name you choose already exists!", false, false},
      {"the name is refused", "UpdateUserTitleDisplayName", Fault::InvalidName, "This name can't be used!", false, false},
      // Not a clash: the service could not answer, so the name was not judged.
      {"the name call fails otherwise", "UpdateUserTitleDisplayName", Fault::Unavailable,
       "Check your network connection again!", false, false},
      {"the country upload fails", "UpdatePlayerStatistics", Fault::Unavailable, "", true, false},
      {"the profile is garbage", "GetPlayerProfile", Fault::NotJson, "", true, false},
      {"the first page fails", "GetLeaderboard", Fault::Unavailable, "", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine::Reset();
    Prepare();
    Build();
    // The country upload is the second statistics call of the registration.
    if (std::string(c.call) == "UpdatePlayerStatistics") {
      server.Hold("UpdatePlayerStatistics");
      controller->Show();
      Settle();
      login->inputName->SetText("Ann");
      Tap(login->gameObject(), "btnOK");
      ASSERT_TRUE(PumpUntil([&] { return server.Waiting("UpdatePlayerStatistics") == 2; }));
      server.Fail("UpdatePlayerStatistics", c.fault, 2);
      server.Release("UpdatePlayerStatistics");
      Settle();
    } else {
      server.Fail(c.call, c.fault);
      Register("Ann");
    }
    EXPECT_TRUE(popups->IsShown(login));
    EXPECT_EQ(Shown(login->textWarning->gameObject()), *c.warning != '\0');
    if (*c.warning) {
      EXPECT_EQ(login->textWarning->text(), c.warning);
    }
    EXPECT_EQ(Shown(login->connecting), c.connecting);
    EXPECT_EQ(Shown(login->btnDisable), c.connecting);
    EXPECT_EQ(DataLDB::PlayerId().empty(), !c.stored);
  }
}

// A registration that goes through: "name|CC" at the service, both statistics uploaded, the profile's
// id stored, and the leaderboard popup in place of the login popup, which loads its first page again.
TEST_F(LeaderboardControllerTest, ARegistrationStoresThePlayerAndOpensTheLeaderboard) {
  server.AddPlayer("Top|SE", {{"GLEAMWHIRL_HIGHLVL", 90}, {"SE", 90}});
  engine::PlayerPrefs::SetInt("CURRENT_LEVEL", 7);
  Register("Ann");

  ASSERT_FALSE(DataLDB::PlayerId().empty());
  EXPECT_EQ(server.DisplayNameOf(DataLDB::PlayerId()), "Ann|DE");
  EXPECT_EQ(LeaderboardData::UserInfoCurrent.Name, "Ann");
  EXPECT_EQ(LeaderboardData::UserInfoCurrent.CountryCode, "DE");
  EXPECT_EQ(Uploads(), (std::vector<std::string>{"DE=7", "DE=7", "GLEAMWHIRL_HIGHLVL=7", "GLEAMWHIRL_HIGHLVL=7"}));
  EXPECT_EQ(PageStarts(), (std::vector<int>{0, 0, 100}));  // registration, the popup's own load, the page after
  EXPECT_FALSE(popups->IsShown(login));
  EXPECT_TRUE(popups->IsShown(board));
  EXPECT_TRUE(Shown(controller->curtain));
  EXPECT_EQ(TextOf(board->gameObject(), "rank"), "World rank: 2");
  EXPECT_EQ(TextOf(board->gameObject(), "name"), "Ann");
  const auto logins = server.Requests("LoginWithCustomID");
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0].body["CustomId"], "device-1");
  EXPECT_EQ(logins[0].body["CreateAccount"], true);
  EXPECT_EQ(logins[0].body["TitleId"], "T3ST1");  // the settings' title id
}

// The name the service keeps: "|" can never reach it, blanks around it go, and it is cut to 16
// characters; a name of nothing else is no name and nothing is sent.
TEST_F(LeaderboardControllerTest, ThePlayersNameNeverCarriesTheSeparator) {
  const std::pair<const char*, const char*> names[] = {
      {"Ann", "Ann"},
      {"  A|n|n  ", "Ann"},
      {"x|DE", "xDE"},
      {"ABCDEFGHIJKLMNOPQRSTUV", "ABCDEFGHIJKLMNOP"},
      {"\xC3\x84" "bcdefghijklmno p", "\xC3\x84" "bcdefghijklmno"},  // cut at a character, then trimmed
      {" | | ", ""},
  };
  for (auto [typed, kept] : names) EXPECT_EQ(LeaderboardController::CleanName(typed), kept) << typed;

  Register(" || ");
  EXPECT_EQ(login->textWarning->text(), "Name can't be empty!");
  EXPECT_TRUE(server.Requests().empty());
  Register(" Bo|b ");
  EXPECT_EQ(server.DisplayNameOf(DataLDB::PlayerId()), "Bob|DE");
}

// A registered player opening the leaderboard signs in: the name and country come from the stored
// display name (split at its last "|"), both statistics go out at once, then the first page.
TEST_F(LeaderboardControllerTest, SignInSplitsTheDisplayNameAndUploadsBothStatisticsAtOnce) {
  DataLDB::SetPlayerId("someone");  // registered in an earlier run
  engine::PlayerPrefs::SetInt("CURRENT_LEVEL", 3);
  bool in = false;
  sdk::LeaderboardClient::LoginWithCustomID({"device-1", true, ""}, [&](const auto& r) {
    DataLDB::SetPlayerId(r.PlayerId);
    in = true;
  }, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return in; }));
  sdk::LeaderboardClient::UpdateUserTitleDisplayName({"a|b|SE"}, nullptr, nullptr);
  Settle();
  sdk::LeaderboardClient::Reset();  // a new run: no session
  sdk::LeaderboardClient::Configure(server.Settings());
  server.ClearRequests();

  server.Hold("UpdatePlayerStatistics");
  controller->Show();
  EXPECT_TRUE(PumpUntil([&] { return server.Waiting("UpdatePlayerStatistics") == 2; }));  // both in flight together
  server.Release("UpdatePlayerStatistics");
  Settle();
  EXPECT_EQ(LeaderboardData::UserInfoCurrent.Name, "a|b");
  EXPECT_EQ(LeaderboardData::UserInfoCurrent.CountryCode, "SE");
  EXPECT_EQ(Uploads(), (std::vector<std::string>{"GLEAMWHIRL_HIGHLVL=3", "SE=3"}));
  EXPECT_TRUE(controller->IsSignedIn());
  EXPECT_EQ(LeaderboardData::UserInfoCurrent.Index, 1);
  EXPECT_FALSE(Shown(board->loading));

  // Signed in, a level clear uploads the recorded level, which never goes down.
  server.ClearRequests();
  const std::pair<int, int> clears[] = {{9, 9}, {4, 9}, {12, 12}};
  for (auto [cleared, sent] : clears) {
    LeaderboardEntry::RecordClearedLevel(cleared);
    EXPECT_EQ(DataLDB::CurrentLevel(), sent);
  }
  bool uploaded = false;
  LeaderboardEntry::UpdateScore([&] { uploaded = true; });
  ASSERT_TRUE(PumpUntil([&] { return uploaded; }));
  Settle();  // the world upload, which nobody waits for
  EXPECT_EQ(Uploads(), (std::vector<std::string>{"GLEAMWHIRL_HIGHLVL=12", "SE=12"}));
}

TEST_F(LeaderboardControllerTest, AProfileWithoutTheSeparatorEndsTheSignIn) {
  DataLDB::SetPlayerId("someone");
  controller->Show();
  Settle();
  EXPECT_TRUE(server.Requests("UpdatePlayerStatistics").empty());
  EXPECT_FALSE(controller->IsSignedIn());
  EXPECT_TRUE(Shown(board->loading));  // the popup waits, as it does for any failed step
}

// Pages of 100 ask for StartPosition 0, 100, 200, ...: turning to the last loaded page fetches the
// next one, and once the service has no more the next button stays hidden.
TEST_F(LeaderboardControllerTest, PagesAskForTheNextHundredWhenTheLastLoadedPageIsShown) {
  for (int i = 0; i < 205; ++i) server.AddPlayer("P" + std::to_string(i) + "|US", {{"GLEAMWHIRL_HIGHLVL", 1000 - i}});
  Register("Ann");
  server.ClearRequests();
  board->Close();
  controller->Show();
  Settle();
  EXPECT_EQ(PageStarts(), (std::vector<int>{0}));
  for (int page = 1; page <= 20; ++page) {
    ASSERT_TRUE(Shown(board->nextButton)) << page;
    Tap(board->nextButton.get());
    Settle();
  }
  EXPECT_EQ(PageStarts(), (std::vector<int>{0, 100, 200, 300}));
  EXPECT_EQ(LeaderboardData::UserInfos.size(), 206u);
  EXPECT_EQ(board->page, 20);
  EXPECT_FALSE(Shown(board->nextButton));
  EXPECT_TRUE(Shown(board->previousButton));
  EXPECT_EQ(TextOf(board->gameObject(), "rank"), "World rank: +100");  // not among the first page's 100
  EXPECT_EQ(board->leaderboardItems[5]->index->text(), "206");
  EXPECT_EQ(board->leaderboardItems[5]->name->text(), "Ann");
  EXPECT_TRUE(Shown(board->leaderboardItems[5]->backgroundCurrent));
  EXPECT_FALSE(Shown(board->leaderboardItems[6]));
}

// Rows come from entries with a display name holding "|"; the others are left out without changing the
// ranks of the rest, and a code the country list lacks shows the "US" flag but keeps its own code.
TEST_F(LeaderboardControllerTest, RowsWithoutTheSeparatorAreLeftOutAndUnknownCodesShowTheUsFlag) {
  server.AddPlayer("Top|de", {{"GLEAMWHIRL_HIGHLVL", 50}});
  server.AddPlayer("NoBar", {{"GLEAMWHIRL_HIGHLVL", 40}});
  server.AddPlayer("", {{"GLEAMWHIRL_HIGHLVL", 30}});
  server.AddPlayer("Zed|XX", {{"GLEAMWHIRL_HIGHLVL", 20}});
  server.AddPlayer("Low|JP", {{"GLEAMWHIRL_HIGHLVL", 0}});
  Register("Ann");
  std::vector<std::string> rows;
  for (const LeaderboardUserInfo& r : LeaderboardData::UserInfos)
    rows.push_back(std::to_string(r.Index) + " " + r.Name + " " + r.CountryCode + " " + r.Sprite + " " + std::to_string(r.Stat));
  EXPECT_EQ(rows, (std::vector<std::string>{"1 Top de flag_DE 51", "4 Zed XX flag_US 21", "5 Low JP flag_JP 1",
                                            "6 Ann DE flag_DE 1"}));
  const LeaderboardItem* top = board->leaderboardItems[0].get();
  EXPECT_TRUE(Shown(top->rank1));
  EXPECT_TRUE(Shown(top->backgroundRank1));
  EXPECT_FALSE(Shown(top->backgroundCurrent));
  EXPECT_EQ(top->flag->spriteName(), "flag_DE");
  EXPECT_EQ(top->level->text(), "51");
}

}  // namespace
