#include "core/game_manager.h"
#include "drive/tour.h"
#include "platform/http_client.h"

namespace km {
namespace {

constexpr const char* kNotice = "ui_popup_common";

/// A first launch on a bad day: the server is down at first, and the store has a newer version.
void Walk(Tour& tour) {
  GameOptions options = tour.Options();
  options.start = GameOptions::Start::FirstLaunch;
  options.config = R"({"AOS": {"NewVersion": "99"}})";
  Game game(options);

  game.WaitForPopup(kNotice);
  tour.Shoot(game, "title_download_alert");
  game.faults().http = [](const HttpRequest&) { return HttpFault::Refuse; };
  game.AnswerNotice();
  game.WaitForPopup(kNotice);
  tour.Shoot(game, "title_download_failed");

  game.faults().http = {};
  game.AnswerNotice();
  game.WaitUntil("the seventh bundle", [&] { return game.Text("progress_text").ends_with("(7/18)"); });
  game.Step(3);
  tour.Shoot(game, "title");

  game.WaitForPopup(kNotice);
  tour.Shoot(game, "title_update");
  game.AnswerNotice(true);
  GameManager::Instance()->OnLoading();
  game.Wait(0.5f);
  tour.Shoot(game, "loading");
}

const Tour::Leg kLeg("title", Walk);

}  // namespace
}  // namespace km
