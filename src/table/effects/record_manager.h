#pragma once

#include <vector>

#include "core/singleton.h"

namespace km {

class Animation;
class UISprite;

/// One card of a decorative wave. Its child "Card" turns, and holds the sprites "Front" (at depth 100) and "Back".
class RecrodCard : public Component {
 public:
  /// Rests with the back showing.
  void Init();
  void RotStart();
  void RotStop();

  /// The card rests unturned.
  bool isForward = true;

 private:
  void Awake() override;
  Routine Rotate();
  void ShowSide(bool face);

  Ref<Node> _aniTransform;
  Ref<UISprite> _front, _back;
  Ref<Animation> _ani;
  RoutineHandle _rotProc;
};

/// Turns the RecrodCards below its node one after another, again and again while it is switched on.
class RecordManager : public EngineSingleton<RecordManager> {
 public:
  /// Turns a second.
  static constexpr float _rotSpeed = 2;

  void RotateStart();
  void RotateEnd();
  void RotateInit();

 private:
  void Init() override;
  Routine StartProc();

  std::vector<Ref<RecrodCard>> _cards;
  bool _isRotate = false;
};

}  // namespace km
