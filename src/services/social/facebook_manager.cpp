/*
 * Wraps the platform's social network and holds the user's id, name and token. The id can come
 * from a remembered token or a login, while the name and the token are filled only by a successful
 * GetUserProfile. Callbacks that use this object are passed through Bind.
 */
#include "services/social/facebook_manager.h"

#include "core/game_manager.h"
#include "platform/platform.h"

namespace km {
namespace {

SocialNetwork& Network() { return Platform::Get().socialNetwork; }

// A missing field is no error here: the caller gets a plain string either way and does not learn
// of the gap.
std::string Field(const SocialNetwork::Response& response, const std::string& name) {
  const auto found = response.fields.find(name);
  return found == response.fields.end() ? "" : found->second;
}

}  // namespace

void FacebookManager::Init() {
  // A login that is remembered counts from the first question on, because that question may be what made the manager.
  RestoreUserId();
  Network().Initialize(Bind([this] {
    Network().ActivateApp();
    // Tried again, for a token that is available only after initialisation.
    RestoreUserId();
  }));
}

void FacebookManager::RestoreUserId() {
  if (const auto token = Network().CurrentAccessToken()) _userId = token->userId;
}

bool FacebookManager::_isFacebookLogedIn() const { return Network().IsLoggedIn(); }

void FacebookManager::Login(Result resultAction) {
  GameManager::Instance()->OnLoading();
  // The callback then runs before Login returns.
  if (_isFacebookLogedIn()) return resultAction(true);
  Network().LogIn({"public_profile", "email"}, Bind([this, resultAction](const SocialNetwork::Response& response) {
                    if (_isFacebookLogedIn()) _userId = Field(response, "user_id");
                    // Success is judged by the login state, not by the response's error text.
                    resultAction(_isFacebookLogedIn());
                  }));
}

void FacebookManager::LogOut() {
  Network().LogOut();
  _userId = _userName = _accessToken = "";
  // Saved straight after the change, so that the logout also holds at the next start.
  PlayerRecord().SetPreStatFacebookLogin(false);
  SavePlayerRecord();
}

void FacebookManager::GetUserProfile(Result action) {
  const auto onProfile = [this, action](const SocialNetwork::Response& response) {
    const auto token = Network().CurrentAccessToken();
    // The token can be gone by the time the answer arrives. On failure the earlier id, name and
    // token stay as they were.
    if (!response.error.empty() || !token) return action(false);
    _userId = Field(response, "id");
    _userName = Field(response, "name");
    _accessToken = token->token;
    action(true);
  };
  Network().Graph("/me?fields=id,name", SocialNetwork::Method::Get, {}, Bind(onProfile));
}

void FacebookManager::SetFacebookScore(int bestWinningStreak) {
  const auto onPosted = [](const SocialNetwork::Response& response) {
    if (!response.error.empty()) Log::Error("SetFacebookScore Error = {}", response.error);
  };
  // The callback uses no member, so it needs no Bind.
  Network().Graph("/me/scores", SocialNetwork::Method::Post, {{"score", std::to_string(bestWinningStreak)}}, onPosted);
}

}  // namespace km
