#pragma once

#include <vector>

#include "core/singleton.h"

namespace km {

/// The celebration of a won deal: confetti, the win picture, and two rings of cards that fly out and turn against each
/// other until they are stopped.
class ResultCard : public SingletonBase<ResultCard> {
 public:
  void StartResultCard();
  void StopResultCard();

  void Load(const Element& element) override;

 private:
  struct Ring {
    Ref<Node> root;
    std::vector<Ref<Node>> cards;
    float radius = 0;
    int firstDepth = 0;
    /// 1 turns counter-clockwise and deals from the first card; -1 turns clockwise and deals from the last.
    int direction = 1;
  };

  void OnInit() override;
  void MakeCards(Ring& ring, int count);
  Routine StartResultCardProc();
  Routine YouWinProc();
  Routine FlyInProc(Ring ring);
  Routine RotateProc(Ring ring);

  Ref<Node> _popup;
  Ring _in{.radius = 230, .firstDepth = 0, .direction = 1};
  Ring _out{.radius = 350, .firstDepth = 200, .direction = -1};
  int _inCount = 0;
  int _outCount = 0;
  /// The celebration runs; clearing this ends it.
  bool _isRotation = false;
  RoutineHandle _celebration;
};

}  // namespace km
