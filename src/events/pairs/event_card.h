#pragma once

#include "core/pool/c_object.h"

namespace km {

class Animation;
class AudioSource;
class BoxCollider;
class UISprite;

/// One card of the pair game. Its face and its back lie in one plane, and their depths decide which is seen. All its
/// motion runs on scaled time, so the pause halts it.
class EventCard : public CObject {
 public:
  enum class CARD_STATUS { BACK, FRONT };

  void Awake() override;
  /// Deals the card to a slot, `x` by `y` units large.
  CObject* InitEventCard(Node* parent, Vec3 localPosition, int id, int x, int y, int index) override;
  void ObjectOn() override;
  void ObjectOff() override;
  void OnClick() override;

  /// Shows the face for the seconds that open a board.
  void ShowCard() { StartRoutine(ShowProc()); }
  void ReturnCard() { StartFlip(false, false); }
  /// Shakes as one of a wrong pair.
  void PlayAni();
  void CorrectCard();
  void CorrectOff();
  void WaveAni();
  /// Shows the face as one of a hinted pair; the player may pick it meanwhile.
  void PlayHintAni();
  /// Shows the face together with all other hidden cards.
  void PlayHintAni2();
  void StopHintAni();

  /// The player has touched it, and it has not finished turning.
  bool IsBeingPicked() const { return _rotateProc && _isPlayersFlip; }

  static constexpr int kShowSeconds = 5;

  int _id = 0;                              ///< the face, which it shares with one other card
  int _index = 0;                           ///< its place in the deal
  CARD_STATUS _status = CARD_STATUS::BACK;  ///< after the last finished flip
  RoutineHandle _hinitProc;

 private:
  void StartFlip(bool isForward, bool isClick);
  Routine Rotate(bool isForward, bool isClick);
  Routine FlyingProc();
  Routine ShowProc();
  Routine HintProc(float seconds);
  Routine HintProc2();
  Routine CorrectProc();
  Routine ColorChange();
  void Stack(bool faceOnTop, int faceDepth);
  void Tint(Color color);
  CObject* LayMark(POOL_NAME kind);
  void ReturnRing();

  Ref<UISprite> _front, _back, _shadow;
  Ref<Animation> _ani;
  Ref<Node> _aniTransform;
  Ref<BoxCollider> _collider;
  Ref<AudioSource> _audioSource;
  Ref<CObject> _successO;
  Vec3 _descPos{0};
  float _scale = 1;  ///< of the marks
  RoutineHandle _rotateProc, _correctProc;
  bool _isPlayersFlip = false;
  bool _isCorrectCard = false;
};

}  // namespace km
