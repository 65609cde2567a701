/*
 * Puts login checks in front of the platform's game services. The two screens sign the player in
 * first and then open themselves again, whereas scores and achievements are dropped without a
 * login. Indexes are turned into achievement ids through the settings.
 */
#include "services/social/social_manager.h"

#include <algorithm>

#include "base/crypto.h"
#include "core/game_manager.h"
#include "platform/platform.h"

namespace km {
namespace {

constexpr float kComplete = 100;
// Below the largest int, about 2.147e9, so a clamped step can be converted without overflow.
constexpr float kMaxStep = 1e9f;

GameServices& Services() { return Platform::Get().gameServices; }

/// Null when the settings name no achievement of that index.
const std::string* AchievementId(const Settings::GameServiceIds& ids, int index) {
  // `std::ssize` is signed, which keeps the comparison with an int index sound. The pointer leads
  // into the settings themselves, not to a copy.
  return index >= 0 && index < std::ssize(ids.achievements) ? &ids.achievements[index] : nullptr;
}

}  // namespace

const std::string& SocialManager::BestScoreBoard() { return Platform::Get().settings.gameServices.bestScore; }

const std::string& SocialManager::BestWinningStreakBoard() {
  return Platform::Get().settings.gameServices.bestWinningStreak;
}

bool SocialManager::IsLogin() const { return Services().IsAuthenticated(); }

std::string SocialManager::UserID() const { return Services().UserId(); }

void SocialManager::SignIn(Result action) {
  if (GameManager::Instance()->IsNetworkConnected()) return Services().Authenticate(std::move(action));
  // Offline, the action is called before SignIn returns.
  if (action) action(false);
}

void SocialManager::ShowLeaderBoard() {
  if (!IsLogin()) return SignInThen(&SocialManager::ShowLeaderBoard);
  Services().ShowLeaderboards();
}

void SocialManager::ShowAchivement() {
  if (!IsLogin()) return SignInThen(&SocialManager::ShowAchivement);
  Services().ShowAchievements();
}

// `_canAdmob` serves as the lock: the exchange reads and clears it in one step, and a press that
// finds it cleared does nothing.
void SocialManager::SignInThen(void (SocialManager::*open)()) {
  // A second press while the first signs in would open the screen twice.
  if (!std::exchange(GameManager::Instance()->_canAdmob, false)) return;
  SignIn(Bind([this, open](bool success) {
    // Set again on failure too, and before the screen opens; otherwise one failed login would
    // block later presses.
    GameManager::Instance()->_canAdmob = true;
    if (success) (this->*open)();
  }));
}

void SocialManager::ReportScore(int64_t score, const std::string& leaderBoardId) {
  // A score that cannot be sent now is not kept for later.
  if (IsLogin() && GameManager::Instance()->IsNetworkConnected()) Services().ReportScore(score, leaderBoardId, {});
}

void SocialManager::UnlockAchievement(int id, float step, Result action) {
  const std::string* achievement = AchievementId(Platform::Get().settings.gameServices, id);
  // The action is not called in this case, so a caller must not wait for it.
  if (!IsLogin() || !achievement) return;
  Log::Error("id = {}", *achievement);
  Log::Error("step = {}", step * kComplete);
  // The fraction is cut off and negatives become 0: 2.7 counts as 2 steps, and -1 as none.
  IncrementAchievement(*achievement, static_cast<int>(std::clamp(step, 0.0f, kMaxStep)), std::move(action));
}

void SocialManager::UnlockAchievement(int id, Result action) {
  const std::string* achievement = AchievementId(Platform::Get().settings.gameServices, id);
  if (IsLogin() && achievement) Services().ReportProgress(*achievement, kComplete, std::move(action));
}

void SocialManager::IncrementAchievement(const std::string& achieveId, int step, Result action) {
  if (IsLogin()) Services().IncrementAchievement(achieveId, step, std::move(action));
}

void SocialManager::IncrementAchievement(int id, float progress, Result action) {
  // These ids come from the `gameCenter` settings, while UnlockAchievement uses `gameServices`, so
  // one index may name different achievements. The progress is passed on unchanged, on the scale
  // where 100 is complete.
  const std::string* achievement = AchievementId(Platform::Get().settings.gameCenter, id);
  if (IsLogin() && achievement) Services().ReportProgress(*achievement, progress, std::move(action));
}

void SocialManager::AppleSignIn(Result action, bool) {
  if (!action) return;
  // Set before the call, so that the callback can already read it.
  AppleSignInMessage = "AppleSignIn false";
  action(false);
}

void SocialManager::SetAppleUserID(const std::string& id) {
  _appleUserID = id;
  // Derived from the id, so both fields must change together. An empty id is not hashed, since MD5
  // would give it a digest like any other.
  _appleUserhashID = id.empty() ? "" : "SA_" + crypto::Md5Hex(id);
}

}  // namespace km
