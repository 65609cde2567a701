/*
 * Stands in for a game service and a social network, using one local account name and small files
 * in the data folder. Scores and achievement values pass through Raise, which writes only
 * increases, and are read back from the file through Stored. The social login holds a token in
 * memory and a file that restores the login at the next start. Results are posted to the
 * dispatcher, so callers get them on a later run.
 */
#include "platform/local/local_accounts.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/crypto.h"
#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/parse.h"

namespace km {
namespace {

constexpr const char* kScores = "scores";
constexpr const char* kSteps = "achievement_steps";
constexpr const char* kPercent = "achievement_percent";
constexpr size_t kTokenLength = 32;

// The configured account wins over the system user's name; "player" serves when the user has no
// password entry, for which getpwuid returns null.
std::string AccountName(const Settings& settings) {
  if (!settings.account.empty()) return settings.account;
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_name : "player";
}

bool CanSignIn(const LocalContext& context) { return context.device.reachable && !context.faults.signIn; }

// A missing or unparsable file reads as null, which Stored takes as nothing stored and Raise as an
// empty document to fill.
Json ReadDocument(const std::filesystem::path& file) {
  return TryParseJson(ReadFile(file).value_or("")).value_or(Json());
}

}  // namespace

LocalGameServices::LocalGameServices(LocalContext& context)
    : _context(context), _account(AccountName(context.settings)), _file(context.dataFolder / "game_services.json") {}

void LocalGameServices::Authenticate(Result onDone) {
  _context.dispatcher.Post([this, onDone = std::move(onDone)] {
    // The device and faults are checked on delivery, not at the call. Once signed in, the account
    // stays so for the run, even if a later check would fail.
    _isAuthenticated = _isAuthenticated || CanSignIn(_context);
    if (onDone) onDone(_isAuthenticated);
  });
}

void LocalGameServices::ReportScore(int64_t score, const std::string& leaderboardId, Result onDone) {
  Raise(kScores, leaderboardId, score, std::move(onDone));
}

void LocalGameServices::IncrementAchievement(const std::string& achievementId, int steps, Result onDone) {
  // The clamp keeps the 64-bit sum from overflowing. With 7 stored, 3 steps give 10; -3 give 4,
  // which Raise does not store.
  const int64_t done = std::clamp<int64_t>(Stored(kSteps, achievementId), 0, INT32_MAX);
  Raise(kSteps, achievementId, done + steps, std::move(onDone));
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double percent, Result onDone) {
  // Fractions are cut off and the range is 0 to 100: 45.9 becomes 45, 250 becomes 100. A negative
  // value or NaN fails the comparison and becomes 0.
  const int64_t whole = percent > 0 ? static_cast<int64_t>(std::min(percent, 100.0)) : 0;
  Raise(kPercent, achievementId, whole, std::move(onDone));
}

void LocalGameServices::ShowLeaderboards() {
  const Settings::GameServiceIds& ids = _context.settings.gameServices;
  _context.screens.ShowScores(_account, {{"standin_best_score", Stored(kScores, ids.bestScore)},
                                         {"standin_best_streak", Stored(kScores, ids.bestWinningStreak)}});
}

void LocalGameServices::ShowAchievements() {
  std::vector<Screens::Achievement> begun;
  int number = 0;
  for (const std::string& id : _context.settings.gameServices.achievements) {
    // The number counts every configured achievement, begun or not, so it stays tied to the
    // position in the settings. If only the second has progress, it is shown as number 2.
    const Screens::Achievement achievement{++number, Stored(kSteps, id), static_cast<double>(Stored(kPercent, id))};
    if (achievement.steps > 0 || achievement.percent > 0) begun.push_back(achievement);
  }
  _context.screens.ShowAchievements(_account, begun);
}

// Layers of the file are account, table, id. A missing account or table gives 0, so any positive
// first value counts as an increase.
int64_t LocalGameServices::Stored(const char* table, const std::string& id) const {
  const Json document = ReadDocument(_file);
  const Json* account = FindMember(document, _account);
  const Json* values = account ? FindMember(*account, table) : nullptr;
  return values ? MemberOr<int64_t>(*values, id) : 0;
}

void LocalGameServices::Raise(const char* table, const std::string& id, int64_t value, Result onDone) {
  // A value that is not higher still succeeds without a write; only a missing sign-in or a failed
  // write reports false.
  bool success = _isAuthenticated;
  if (success && value > Stored(table, id)) {
    Json change;
    change[_account][table][id] = value;
    Json document = ReadDocument(_file);
    // The merge patch goes into nested objects, so other accounts, tables and ids in the file are
    // kept.
    document.merge_patch(change);
    success = WriteFile(_file, WriteJson(document, 2));
  }
  _context.dispatcher.Post(std::move(onDone), success);
}

// The user id is built from the account name, so the class must declare _account before _userId:
// members are initialised in the order of declaration.
LocalSocialNetwork::LocalSocialNetwork(LocalContext& context)
    : _context(context),
      _account(AccountName(context.settings)),
      _userId(_account + "@social"),
      _file(context.dataFolder / "social_login") {
  // A missing file or one that names another user leaves the account logged out.
  if (ReadFile(_file) == _userId) IssueToken();
}

void LocalSocialNetwork::Initialize(std::function<void()> onInitialized) {
  _context.dispatcher.Post(std::move(onInitialized));
}

void LocalSocialNetwork::ActivateApp() { Log::Info("The social network counts an activation"); }

void LocalSocialNetwork::LogIn(const std::vector<std::string>&, Result onDone) {
  _context.dispatcher.Post([this, onDone = std::move(onDone)] {
    if (!CanSignIn(_context)) return onDone({.error = "The login failed"});
    WriteFile(_file, _userId);
    IssueToken();
    onDone({.fields = {{"user_id", _userId}}});
  });
}

void LocalSocialNetwork::LogOut() {
  _token.reset();
  // The error code overload keeps a removal that fails from throwing.
  std::error_code ignored;
  std::filesystem::remove(_file, ignored);
}

void LocalSocialNetwork::Graph(const std::string& query, Method method, const Fields& form, Result onDone) {
  // The answer is worked out now and delivered later, so a logout after this call does not change
  // it.
  _context.dispatcher.Post(std::move(onDone), Answer(query, method, form));
}

void LocalSocialNetwork::IssueToken() { _token = AccessToken{_userId, crypto::RandomText(kTokenLength)}; }

SocialNetwork::Response LocalSocialNetwork::Answer(const std::string& query, Method method, const Fields& form) const {
  if (!_context.device.reachable) return {.error = "No network"};
  if (!_token) return {.error = "Not logged in"};
  if (method == Method::Get && query.starts_with("/me?")) return {.fields = {{"id", _userId}, {"name", _account}}};
  // The order matters: at would throw if the form had no score. The score must parse as a number,
  // but it is not stored.
  if (method == Method::Post && query == "/me/scores" && form.contains("score") && TryParseLong(form.at("score"))) {
    return {.fields = {{"success", "true"}}};
  }
  return {.error = "Unknown request"};
}

}  // namespace km
