#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace km {

/// The game-services platform: sign-in, leaderboards and achievements. A sign-in lasts for the run.
class GameServices {
 public:
  using Result = std::function<void(bool success)>;

  virtual ~GameServices() = default;

  virtual void Authenticate(Result onDone) = 0;
  virtual bool IsAuthenticated() const = 0;
  /// Empty while signed out.
  virtual std::string UserId() const = 0;

  /// A leaderboard keeps the highest score.
  virtual void ReportScore(int64_t score, const std::string& leaderboardId, Result onDone) = 0;
  virtual void IncrementAchievement(const std::string& achievementId, int steps, Result onDone) = 0;
  /// 100 percent unlocks the achievement.
  virtual void ReportProgress(const std::string& achievementId, double percent, Result onDone) = 0;

  virtual void ShowLeaderboards() = 0;
  virtual void ShowAchievements() = 0;
};

/// The social network's login and its graph requests. A login lasts across launches.
class SocialNetwork {
 public:
  using Fields = std::map<std::string, std::string>;

  struct AccessToken {
    std::string userId;
    std::string token;
  };

  struct Response {
    std::string error;  ///< empty on success
    Fields fields;
  };
  using Result = std::function<void(const Response&)>;

  enum class Method { Get, Post };

  virtual ~SocialNetwork() = default;

  virtual void Initialize(std::function<void()> onInitialized) = 0;
  virtual void ActivateApp() = 0;

  /// The response has the field "user_id".
  virtual void LogIn(const std::vector<std::string>& readPermissions, Result onDone) = 0;
  virtual void LogOut() = 0;
  /// None while logged out.
  virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
  bool IsLoggedIn() const { return CurrentAccessToken().has_value(); }

  virtual void Graph(const std::string& query, Method method, const Fields& form, Result onDone) = 0;
};

}  // namespace km
