#pragma once

#include <functional>
#include <string>

#include "core/singleton.h"

namespace km {

/// The social network: its login, the profile of who is logged in, and a score post. Bind a callback to its owner.
class FacebookManager : public EngineSingleton<FacebookManager> {
 public:
  using Result = std::function<void(bool success)>;

  /// Kept in memory only, and never logged.
  std::string _userId;
  std::string _userName;
  std::string _accessToken;

  bool _isFacebookLogedIn() const;

  /// Shows the loading overlay, which the callback has to hide.
  void Login(Result resultAction);
  void LogOut();

  void GetUserProfile(Result action);
  void SetFacebookScore(int bestWinningStreak);

 private:
  void Init() override;
  void RestoreUserId();
};

}  // namespace km
