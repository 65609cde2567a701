#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/singleton.h"

namespace km {

/// The game-services platform: sign-in, the two leaderboards and the ten achievements. Bind a callback to its owner.
class SocialManager : public EngineSingleton<SocialManager> {
 public:
  using Result = std::function<void(bool success)>;

  // The other phone platform's sign-in, which is not offered here.
  bool _isAppleLogin = false;
  bool _appleSignInUsed = false;
  std::string _appleUserName;
  std::string AppleSignInMessage;

  /// The ids of the two leaderboards.
  static const std::string& BestScoreBoard();
  static const std::string& BestWinningStreakBoard();

  bool IsLogin() const;
  /// Empty while signed out.
  std::string UserID() const;
  void SignIn(Result action = {});

  /// Both sign in first when that is needed.
  void ShowLeaderBoard();
  void ShowAchivement();

  /// A score earned while offline or signed out is not reported later.
  void ReportScore(int64_t score, const std::string& leaderBoardId);

  /// `id` is from 0 to 9. While signed out these four do nothing, and the callback is not called.
  void UnlockAchievement(int id, float step, Result action);
  void UnlockAchievement(int id, Result action);
  void IncrementAchievement(const std::string& achieveId, int step, Result action);
  /// Reports progress on the other platform's achievement.
  void IncrementAchievement(int id, float progress, Result action);

  /// Always reports false.
  void AppleSignIn(Result action, bool silent);
  const std::string& AppleUserID() const { return _appleUserID; }
  const std::string& AppleUserHashID() const { return _appleUserhashID; }
  void SetAppleUserID(const std::string& id);

 private:
  void SignInThen(void (SocialManager::*open)());

  std::string _appleUserID;
  std::string _appleUserhashID;
};

}  // namespace km
