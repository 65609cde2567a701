#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "stage/village/age_table.h"

namespace km {

class AudioSource;
class CBuilding;
class CObject;
class MoveCloud;
class Picture;
class UILabel;
class UISprite;
class UITexture;

/// One tile of the village strip, filled with whichever tile its cell shows: an age with its buildings, a locked age,
/// the announcement of one to come, or a promotion. The player's own tile also takes the points and celebrates what
/// they finish.
class CAge : public Component {
 public:
  int _id = 0;
  AGE_KIND _ageKind = AGE_KIND::STONE_AGE;
  bool _isAdsObj = false;
  /// Null unless the tile is a real age.
  const Picture* _atlas = nullptr;
  /// The grounds and buildings.
  Ref<Node> _object;
  /// The marker, while the player is building here.
  Ref<CBuilding> _building;

  /// The list's first fill leaves out tiles that are far from the selected one.
  void Init(const AgeRows& rows, int index, bool isFirst);
  /// Shows the buildings and the marker for the player's progress.
  void InitAge();
  /// Reveals an age that the player has just reached.
  void CheckOnOffObj();
  /// Stands the content where the layout with or without the banner has room for it.
  void FollowBanner();
  void SwitchParticle(bool on);
  void LanguageChangeLabel();
  void MoveCloud();
  void StopCloud();
  void SetDarkColor();
  void SetBrightColor();
  void ClickMarlquay();
  std::string Title() const;

  // Building, on the player's own tile. These read and write the player record and do not save it.
  /// Opens the age's first building when none is open. Returns the points that the open building still needs.
  int StartBuilding();
  /// Whether that many points finish the age.
  bool IsLastLevel(int points) const;
  bool CheckAgeComplete() const;
  /// Opens the next building and returns its requirement.
  int SetLevelupAge();
  /// Sets, not adds.
  void SetPoint(int points);
  /// Shows the building under construction.
  void EnableObject();
  /// Celebrates the building finished before `SetLevelupAge`.
  void EnableObjectForBuildClick();
  /// Celebrates the last building, and with it the age.
  void AgeCompleteEnable();

  void Awake() override;

 private:
  struct Slot {
    Ref<UISprite> sprite;
    Ref<Node> effectPoint;
    std::vector<Ref<CObject>> particles;
  };

  void ShowPromotion();
  void ShowAge();
  void ShowOnly(const Node& part);
  void LayOutGrounds();
  void LayOutBuildings();
  void TakeParticles();
  void ReleasePooled();
  void PlaceParticles(Slot& slot);
  bool IsBuilt(int level) const;
  void Tint(Color color);

  /// Of the building under construction.
  int GetAgePoint() const;
  float Progress() const;
  void TakeMarker();
  void ReleaseMarker();
  void PlaceGodsRays(int level);
  Routine RevealProc(int level);
  Routine BuildCompleteProc();
  Routine AgeCompleteProc();

  AgeRows _dataList;
  bool _isDark = false;
  std::array<Slot, kBuildingsPerAge> _slots;
  std::vector<Ref<km::MoveCloud>> _clounds;
  RoutineHandle _groundFade;

  Ref<UITexture> _ground;
  Ref<UITexture> _ground2;
  Ref<Node> _comingSoonObj;
  Ref<UILabel> _title;
  Ref<Node> _lockObj;
  Ref<UILabel> _lock;
  Ref<Node> _marlquay;
  Ref<UISprite> _marlquayBg;
  Ref<UILabel> _marlquayTitle;
  Ref<UILabel> _marlquayContent;
  Ref<AudioSource> _audioSource;
};

}  // namespace km
