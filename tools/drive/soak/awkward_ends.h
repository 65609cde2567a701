#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "drive/soak/dice.h"
#include "drive/soak/journal.h"
#include "drive/soak/mishaps.h"
#include "engine/ref.h"
#include "harness/game.h"

namespace km {
class Node;
}

namespace km::soak {

/// Ends the game, or presses the back key, in the frames in which that is most likely to lose or double what the player
/// has earned: the frame of a win, a popup's closing animation, a point transfer, a booster's play, and the frame in
/// which a deal asks for its interstitial. It looks at the end of each of the game's frames: a close ends that very
/// frame, a kill comes right after it, and a key in the next frame, before the game reads the keys.
class AwkwardEnds {
 public:
  /// Its dice are its own, so that a run goes as it went without it until its first end.
  AwkwardEnds(Game& game, std::uint64_t seed, Journal& journal, Mishaps& mishaps);

  /// For every frame: keeps a watcher at the end of the game's frames.
  void Watch();
  /// Lets the ends happen during `action` alone, which may see the game end under it.
  void During(const std::function<void()>& action);

 private:
  /// A stretch of frames that matters, and whether it is on in the frame that ends now.
  struct Moment {
    const char* name;
    bool isOn;
    /// How often one is met with an end.
    int percent;
    /// The frames of a lasting one among which the end falls; 0 for its first frame.
    int spread;
  };
  struct Watched {
    int frames = 0;
    /// The frame in it at which to act, or -1.
    int actAt = -1;
  };

  /// In the game's frame, after its updates and before its own end.
  void SeeFrameEnd();
  void See(const Moment& moment);
  /// At times presses the back key in every frame while `what` lasts, as an impatient player does.
  void Mash(const char* what, bool isOn);
  void Act(const char* moment);
  void BetweenFrames();

  Game& _game;
  Dice _dice;
  Journal& _journal;
  Mishaps& _mishaps;
  Ref<Node> _watcher;
  std::map<const char*, Watched> _watched, _mashed;
  /// The popup whose closing animation played in the last frame.
  std::string _closing;
  int _boostersHeld = 0;
  bool _isBoosterPlaying = false, _isArmed = false, _isKillOwed = false;
};

}  // namespace km::soak
