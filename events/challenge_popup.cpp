/*
 * Shows one of three variants of the level card and returns the player's choice as the popup's
 * result. OnEnterPopup unpacks the parameter into type, level and levelIndex, from which SetUI
 * derives the button, the text and the progress row. The buttons and the back key all leave
 * through CloseWith.
 */
#include "events/challenge_popup.h"

#include <string>

#include "data/level.h"
#include "platform/debugger.h"
#include "scene/locale.h"
#include "scene/scene_params.h"
#include "screens/view_refs.h"

ChallengePopupHandler::ChallengePopupHandler() : GamePopupHandler(kName) {
  RegisterMessage("OnClickPlay", [this](const std::any&) { OnClickPlay(); });
  RegisterMessage("OnClickContinue", [this](const std::any&) { OnClickContinue(); });
  RegisterMessage("OnClickRetry", [this](const std::any&) { OnClickRetry(); });
  RegisterMessage("OnClickClose", [this](const std::any&) { OnClickClose(); });
  // The back key gives the same result as the close button, but without the click sound.
  AnswerBackKey([this] { CloseWith(CHALLENGE_RESULT::CLOSE, false); });
}

void ChallengePopupHandler::OnEnterPopup(const std::any& param) {
  PlaySound("popup_in");
  // The defaults go in first, so a missing or mistyped entry gives PLAY, no level and slot 0, not
  // the values of an earlier showing.
  type = CHALLENGE_TYPE::PLAY;
  level = nullptr;
  levelIndex = 0;
  if (const auto* params = std::any_cast<ParamDictionary>(&param)) {
    auto find = [params](const char* key) -> const std::any* {
      const auto it = params->find(key);
      return it == params->end() ? nullptr : &it->second;
    };
    // The pointer cast checks the type first, because the value cast throws on a mismatch. The
    // match is exact: a const Level* under "level" would be ignored.
    if (const std::any* t = find("type"); t && std::any_cast<CHALLENGE_TYPE>(t)) type = std::any_cast<CHALLENGE_TYPE>(*t);
    if (const std::any* l = find("level"); l && std::any_cast<Data::Level*>(l)) level = std::any_cast<Data::Level*>(*l);
    if (const std::any* i = find("levelIndex"); i && std::any_cast<int>(i)) levelIndex = std::any_cast<int>(*i);
  } else {
    Hollyfen::Debugger::LogError("ChallengePopupHandler : the parameter is not {\"type\", \"level\", \"levelIndex\"}");
  }
  SetUI();
}

void ChallengePopupHandler::OnLeavePopup() { PlaySound("popup_out"); }

void ChallengePopupHandler::SetUI() {
  view_refs::Show(btnPlay, type == CHALLENGE_TYPE::PLAY);
  view_refs::Show(btnContinue, type == CHALLENGE_TYPE::CONTINUE);
  view_refs::Show(btnRetry, type == CHALLENGE_TYPE::RETRY);
  std::string text;
  if (type == CHALLENGE_TYPE::PLAY) {
    text = Locale::GetString("challenge_pop_all");
    const std::string moves = std::to_string(level ? level->boardCondition.moveCount : 0);
    // Only the first {0} is replaced, 3 being its length; a text without it stays as it is. A null
    // level counts as 0 moves.
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, moves);
  } else {
    text = Locale::GetString(type == CHALLENGE_TYPE::CONTINUE ? "leave_challenge"
                                                              : "challenge_failed");
  }
  view_refs::Write(description, text);
  // With levelIndex 2, steps 0 to 2 show as open and steps 3 and 4 as locked. The two conditions
  // are opposites, so a step never shows both.
  for (size_t i = 0; i < levelUnlock.size(); ++i) view_refs::Show(levelUnlock[i], levelIndex >= static_cast<int>(i));
  for (size_t i = 0; i < levelLock.size(); ++i) view_refs::Show(levelLock[i], levelIndex < static_cast<int>(i));
}

void ChallengePopupHandler::CloseWith(CHALLENGE_RESULT result, bool sound) {
  if (sound) PlayButtonSound();
  Close(result);
}

void ChallengePopupHandler::OnClickPlay() { CloseWith(CHALLENGE_RESULT::PLAY, true); }
void ChallengePopupHandler::OnClickContinue() { CloseWith(CHALLENGE_RESULT::CONTINUE, true); }
void ChallengePopupHandler::OnClickRetry() { CloseWith(CHALLENGE_RESULT::RETRY, true); }
void ChallengePopupHandler::OnClickClose() { CloseWith(CHALLENGE_RESULT::CLOSE, true); }
