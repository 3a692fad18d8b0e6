#include "events/leaderboard_popup.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/player_prefs.h"
#include "engine/ui/input_field.h"
#include "events/leaderboard_country_item.h"
#include "events/leaderboard_tab.h"
#include "events/testing/leaderboard_fixture.h"

namespace {

using events_testing::LeaderboardFixture;

class LeaderboardPopupTest : public LeaderboardFixture {
 protected:
  void SetUp() override {
    LeaderboardFixture::SetUp();
    Build();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const LeaderboardUserInfo& r : LeaderboardData::UserInfos) out.push_back(r.Name);
    return out;
  }
  std::vector<std::string> Statistics() {
    std::vector<std::string> out;
    for (const auto& r : server.Requests("GetLeaderboard")) out.push_back(r.body["StatisticName"].get<std::string>());
    return out;
  }
  void SeedTwoCountries() {
    server.AddPlayer("Sven|SE", {{"GLEAMWHIRL_HIGHLVL", 50}, {"SE", 50}});
    server.AddPlayer("Dora|DE", {{"GLEAMWHIRL_HIGHLVL", 40}, {"DE", 40}});
  }
};

TEST(LeaderboardRankLine, TheRankLineSaysPlusOneHundredBeyondTheFirstHundred) {
  const std::tuple<bool, int, const char*> rows[] = {{true, 5, "World rank: 5"},
                                                      {false, 100, "Country rank: 100"},
                                                      {true, 101, "World rank: +100"},
                                                      {false, 250, "Country rank: +100"}};
  for (auto [world, index, text] : rows) EXPECT_EQ(LeaderboardPopup::RankText(world, index), text);
}

// Switching tabs reloads that ranking from its first page; opening the popup again starts on the world
// ranking, while the tab images still show the tab chosen last.
TEST_F(LeaderboardPopupTest, ATabSwitchReloadsAndReopeningStartsOnTheWorld) {
  SeedTwoCountries();
  Register("Ann");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Sven", "Dora", "Ann"}));
  server.ClearRequests();

  Tap(board->countryTab->gameObject());
  Settle();
  EXPECT_FALSE(LeaderboardData::IsWorldTab);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Dora", "Ann"}));
  EXPECT_EQ(Statistics(), (std::vector<std::string>{"DE", "DE"}));  // the first page and the empty one after
  EXPECT_EQ(board->countryTab->image->spriteName(), "lb_tab_on");
  EXPECT_EQ(board->worldTab->image->spriteName(), "lb_tab_off");
  EXPECT_EQ(TextOf(board->gameObject(), "rank"), "Country rank: 2");
  Tap(board->countryTab->gameObject());  // already shown: nothing
  Settle();
  EXPECT_EQ(Statistics().size(), 2u);

  board->Close();
  server.ClearRequests();
  controller->Show();
  Settle();
  EXPECT_TRUE(LeaderboardData::IsWorldTab);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Sven", "Dora", "Ann"}));
  EXPECT_EQ(Statistics().front(), "GLEAMWHIRL_HIGHLVL");
  EXPECT_EQ(board->countryTab->image->spriteName(), "lb_tab_on");
}

// A page that arrives after the tab was switched belongs to rows that are gone: it is dropped.
TEST_F(LeaderboardPopupTest, APageOfTheTabLeftIsDroppedWhenItArrivesLate) {
  SeedTwoCountries();
  Register("Ann");
  board->Close();
  server.Hold("GetLeaderboard");
  controller->Show();
  ASSERT_TRUE(PumpUntil([&] { return server.Waiting("GetLeaderboard") == 1; }));
  Step(20);
  Tap(board->countryTab->gameObject());
  ASSERT_TRUE(PumpUntil([&] { return server.Waiting("GetLeaderboard") == 2; }));
  server.Release("GetLeaderboard");
  Settle();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Dora", "Ann"}));
  EXPECT_TRUE(Shown(board->content));
  EXPECT_FALSE(Shown(board->loading));
}

// Offline (no network, or no service set up) the popup shows its offline background and asks nothing.
TEST_F(LeaderboardPopupTest, OfflineItShowsTheOfflineBackgroundAndAsksNothing) {
  struct Case {
    const char* name;
    bool reachable;
    bool configured;
    const char* note;
  };
  const Case cases[] = {{"no network", false, true, nullptr},
                        {"no service set up", true, false, "No leaderboard server is set up for this game."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine::Reset();
    Prepare();
    sdk::Device::SetInternetReachable(c.reachable);
    if (!c.configured) sdk::LeaderboardClient::Configure({});
    Build();
    DataLDB::SetPlayerId("someone");
    controller->Show();
    Settle();
    EXPECT_TRUE(popups->IsShown(board));
    EXPECT_TRUE(Shown(board->bg2));
    EXPECT_FALSE(Shown(board->bg1));
    EXPECT_EQ(TextOf(board->gameObject(), "offline"), "You are offline.\nThe leaderboard needs\nan internet connection.");
    if (c.note) {
      EXPECT_EQ(board->serviceNote->text(), c.note);
    }
    EXPECT_TRUE(server.Requests().empty());
  }
  // Unregistered and without a service, the login says the connection failed.
  DataLDB::SetPlayerId("");
  board->Close();
  Register("Ann");
  EXPECT_EQ(login->textWarning->text(), "Check your network connection again!");
  EXPECT_TRUE(server.Requests().empty());
}

// With fewer than ten rows the empty views and both page buttons are hidden, and the next page is asked
// for at once (it comes back empty).
TEST_F(LeaderboardPopupTest, AShortFirstPageHidesTheEmptyRowsAndBothButtons) {
  server.AddPlayer("Sven|SE", {{"GLEAMWHIRL_HIGHLVL", 50}});
  server.AddPlayer("Dora|DE", {{"GLEAMWHIRL_HIGHLVL", 40}});
  Register("Ann");
  std::string shown;
  for (const auto& item : board->leaderboardItems) shown += Shown(item) ? "x" : ".";
  EXPECT_EQ(shown, "xxx.......");
  EXPECT_FALSE(Shown(board->nextButton));
  EXPECT_FALSE(Shown(board->previousButton));
  EXPECT_EQ(PageStarts().back(), 100);
  EXPECT_EQ(LeaderboardData::UserInfos.size(), 3u);
  EXPECT_EQ(board->leaderboardItems[2]->name->text(), "Ann");
  EXPECT_TRUE(Shown(board->leaderboardItems[2]->backgroundCurrent));
  EXPECT_TRUE(Shown(board->leaderboardItems[1]->rank2));
}

// The login popup lists every country, chooses the device's region first (or "US" for one the list
// lacks), opens and closes the list on the chosen row, and registers with the country tapped.
TEST_F(LeaderboardPopupTest, TheLoginPopupChoosesTheRegionAndRegistersWithTheCountryTapped) {
  EXPECT_EQ(login->content->childCount(), 30);
  EXPECT_EQ(login->countryCurrent.Code, "DE");
  EXPECT_EQ(login->countryItemCurrent->countryName->text(), "Germany");
  EXPECT_EQ(login->countryItemCurrent->flag->spriteName(), "flag_DE");

  controller->Show();
  Settle();
  Tap(login->countryItemCurrent->gameObject());
  EXPECT_TRUE(Shown(login->countryBox));
  Step();
  Tap(login->content->GetChild(1));  // Australia
  EXPECT_EQ(login->countryCurrent.Code, "AU");
  EXPECT_EQ(login->countryItemCurrent->countryName->text(), "Australia");
  EXPECT_TRUE(Shown(login->countryBox));  // it stays open
  Tap(login->countryItemCurrent->gameObject());
  EXPECT_FALSE(Shown(login->countryBox));

  // The separator cannot even be typed.
  Tap(login->inputName->gameObject());
  engine::Input::PushText("Ann|a");
  Step();
  EXPECT_EQ(login->inputName->text(), "Anna");
  Tap(login->gameObject(), "btnOK");
  Settle();
  EXPECT_EQ(server.DisplayNameOf(DataLDB::PlayerId()), "Anna|AU");

  engine::Engine::Reset();
  Prepare();
  sdk::Device::SetRegionCode("ZZ");
  Build();
  EXPECT_EQ(login->countryCurrent.Code, "US");
}

// A warning stays with its text when the popup is opened again, until the next warning replaces it;
// the list is closed and OK usable again on every opening.
TEST_F(LeaderboardPopupTest, AWarningStaysUntilTheNextOneReplacesIt) {
  server.Fail("UpdateUserTitleDisplayName", events_testing::Fault::NameTaken);
  Register("Ann");
  EXPECT_EQ(login->textWarning->text(), "The name you choose already exists!");
  Tap(login->countryItemCurrent->gameObject());
  login->Close();
  EXPECT_FALSE(Shown(controller->curtain));
  controller->Show();
  Settle();
  EXPECT_TRUE(Shown(login->textWarning->gameObject()));
  EXPECT_EQ(login->textWarning->text(), "The name you choose already exists!");
  EXPECT_FALSE(Shown(login->countryBox));
  EXPECT_FALSE(Shown(login->btnDisable));
  EXPECT_EQ(login->inputName->text(), "Ann");
  login->inputName->SetText("");
  Tap(login->gameObject(), "btnOK");
  EXPECT_EQ(login->textWarning->text(), "Name can't be empty!");
}

}  // namespace
