#pragma once

#include "platform/accounts.h"
#include "platform/local/context.h"

namespace km {

/// Signs the local account in without asking. Its scores and achievements are kept in "game_services.json".
class LocalGameServices final : public GameServices {
 public:
  explicit LocalGameServices(LocalContext& context);

  void Authenticate(Result onDone) override;
  bool IsAuthenticated() const override { return _isAuthenticated; }
  std::string UserId() const override { return _isAuthenticated ? _account : ""; }

  void ReportScore(int64_t score, const std::string& leaderboardId, Result onDone) override;
  void IncrementAchievement(const std::string& achievementId, int steps, Result onDone) override;
  void ReportProgress(const std::string& achievementId, double percent, Result onDone) override;

  void ShowLeaderboards() override;
  void ShowAchievements() override;

 private:
  int64_t Stored(const char* table, const std::string& id) const;
  /// Stores the value unless the stored one is higher.
  void Raise(const char* table, const std::string& id, int64_t value, Result onDone);

  LocalContext& _context;
  const std::string _account;
  const std::filesystem::path _file;
  bool _isAuthenticated = false;
};

/// Logs the local account in without asking. The file "social_login" remembers who is logged in; the token lasts for
/// the run.
class LocalSocialNetwork final : public SocialNetwork {
 public:
  explicit LocalSocialNetwork(LocalContext& context);

  void Initialize(std::function<void()> onInitialized) override;
  void ActivateApp() override;
  void LogIn(const std::vector<std::string>& readPermissions, Result onDone) override;
  void LogOut() override;
  std::optional<AccessToken> CurrentAccessToken() const override { return _token; }
  void Graph(const std::string& query, Method method, const Fields& form, Result onDone) override;

 private:
  void IssueToken();
  Response Answer(const std::string& query, Method method, const Fields& form) const;

  LocalContext& _context;
  const std::string _account;
  const std::string _userId;
  const std::filesystem::path _file;
  std::optional<AccessToken> _token;
};

}  // namespace km
