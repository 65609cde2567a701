/*
 * Turns one reused cell of the village strip into whatever its rows describe. `Init` stores the
 * rows, hands back the pooled objects of the previous content and picks one of four panels, which
 * `ShowOnly` switches. A real age is laid out by `ShowAge`, and an unlocked one goes on to
 * `InitAge`, which compares the rows with the player record to decide which buildings stand and
 * whether a marker is needed. `_dataList` and `_slots` share one index, the building level.
 * `Awake` has to bind the widgets before any of this runs.
 */
#include "stage/village/age.h"

#include "base/format.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/pool/c_object.h"
#include "core/pool/object_pool.h"
#include "core/resources/resource_helper.h"
#include "engine/audio/audio.h"
#include "engine/random.h"
#include "engine/scene/component_type.h"
#include "platform/platform.h"
#include "stage/effects/move_cloud.h"
#include "stage/effects/ramp.h"
#include "stage/village/building.h"
#include "widgets/ui_label.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

const auto kType = ComponentType<CAge>("CAge").Handler("ClickMarlquay", &CAge::ClickMarlquay);

/// The list's first fill reaches this many tiles to either side of the selected one.
constexpr int kFirstFillReach = 2;
constexpr Color kDarkColor{0.7f, 0.7f, 0.7f};
constexpr Color kBrightColor{1, 1, 1};
constexpr float kGroundFadeSeconds = 2;
/// Clouds drift at one to three times this, in world units a second.
constexpr float kCloudSpeed = 0.003f;

struct Promotion {
  const char* titleId;
  const char* textId;
  Color textColor;
  const char* backdrop;
  std::string Settings::*link;
};

// A type other than MARLQUAY gets the second entry, so callers check `_isAdsObj` first. Both
// entries are static, which keeps the returned reference valid.
const Promotion& PromotionOf(AGE_OBJECT_TYPE type) {
  static constexpr Promotion kMarlquay{
      "marlquay", "marlquay_creat", {0.2235294f, 0.6392157f, 0.5843138f}, "Cross", &Settings::marlquayStoreUrl};
  static constexpr Promotion kQuillmere{
      "quillmere", "quillmere_creat", {0.2f, 0.4941176f, 0.2235294f}, "Cross_Quillmere", &Settings::quillmereStoreUrl};
  return type == AGE_OBJECT_TYPE::MARLQUAY ? kMarlquay : kQuillmere;
}

// The natural size comes from the texture, so it is set after the new image is in place.
void ShowTexture(UITexture& widget, const std::string& name) {
  widget.SetTexture(ResourceHelper::GetGroundImage(name));
  widget.SetNaturalSize();
}

}  // namespace

void CAge::Awake() {
  _object = Child("Object");
  _ground = Child<UITexture>("Object/Ground");
  _ground2 = Child<UITexture>("Object/Ground2");
  for (int level = 0; level < kBuildingsPerAge; ++level) {
    _slots[level].sprite = Child<UISprite>(Format("Object/Level{0}", level));
    _slots[level].effectPoint = Child(Format("Object/Point{0}", level));
  }
  for (km::MoveCloud* cloud : GetNode().GetAllInChildren<km::MoveCloud>()) _clounds.emplace_back(cloud);
  _comingSoonObj = Child("ComingSoon");
  _title = Child<UILabel>("ComingSoon/Title");
  _lockObj = Child("Lock");
  _lock = Child<UILabel>("Lock/Label");
  _marlquay = Child("Marlquay");
  _marlquayBg = Child<UISprite>("Marlquay/Bg");
  _marlquayTitle = Child<UILabel>("Marlquay/Title");
  _marlquayContent = Child<UILabel>("Marlquay/Content");
  _audioSource = Get<AudioSource>();
}

// `rows` must not be empty, since the first row describes the tile as a whole.
void CAge::Init(const AgeRows& rows, int index, bool isFirst) {
  const AGE_INFO& first = rows.front();
  _dataList = rows;
  _id = first._id;
  _ageKind = static_cast<AGE_KIND>(_id);
  _isAdsObj = first._isAdsObj;
  _atlas = nullptr;
  // Comes before the early return below, so that a tile left out of the first fill does not keep
  // the marker and effects of its former content.
  ReleasePooled();
  // With age 5 selected, the first fill completes indexes 3 to 7. Tiles 2 and 8 stop here with
  // their rows stored but their panels untouched.
  if (isFirst && std::abs(index - ToInt(PlayerRecord()._selectedAgeKind)) > kFirstFillReach) return;

  if (_isAdsObj) {
    ShowPromotion();
  } else if (first._comingSoon == AGE_OBJECT_TYPE::COMMINGSOON) {
    ShowOnly(*_comingSoonObj);
  } else {
    ShowAge();
  }
}

void CAge::ShowPromotion() {
  const Promotion& promotion = PromotionOf(_dataList.front()._comingSoon);
  _marlquayBg->SetSprite(promotion.backdrop);
  _marlquayContent->SetColor(promotion.textColor);
  // Also writes the title and text, because `ShowOnly` ends in `LanguageChangeLabel`.
  ShowOnly(*_marlquay);
}

void CAge::FollowBanner() {
  const AGE_INFO& first = _dataList.front();
  const bool bannerFree = GameManager::Instance()->IsBanner_n_intsertitialOff();
  _object->SetLocalPosition(bannerFree ? first._nobannerObjectPos : first._bannerObjectPos);
}

// A locked age is laid out in full too: `CheckOnOffObj` later reveals it without fetching atlas,
// grounds or particles again.
void CAge::ShowAge() {
  FollowBanner();
  _atlas = ResourceHelper::GetAgeAtlas(_id);
  // A fade still running from an earlier reveal would go on overwriting the alpha of the grounds
  // after the colours are reset.
  _groundFade.Stop();
  SetBrightColor();
  LayOutGrounds();
  LayOutBuildings();
  // Needs the sprites in their places, because the effects are positioned on the sprites' nodes.
  TakeParticles();
  StopCloud();
  for (km::MoveCloud* cloud : _clounds) cloud->Disable();

  const bool isLocked = _ageKind > PlayerRecord()._ageKind;
  ShowOnly(isLocked ? *_lockObj : *_object);
  if (!isLocked) InitAge();
}

// Compares addresses, so `part` has to be one of the four panels; any other node would hide them
// all. The labels are written last because `LanguageChangeLabel` looks at which panel is active.
void CAge::ShowOnly(const Node& part) {
  for (Node* each : {_object, _lockObj, _comingSoonObj, _marlquay}) each->SetActive(each == &part);
  LanguageChangeLabel();
}

void CAge::LanguageChangeLabel() {
  if (_comingSoonObj->IsActiveSelf()) _title->SetText(Format("{0}\n─────", Title()));
  if (_lockObj->IsActiveSelf()) _lock->SetText(Title());
  if (!_isAdsObj) return;
  const Promotion& promotion = PromotionOf(_dataList.front()._comingSoon);
  _marlquayTitle->SetText(GameText(promotion.titleId));
  _marlquayContent->SetText(GameText(promotion.textId));
}

std::string CAge::Title() const { return AgeTitle(_id); }

// Age 3 loads "3_ground", and "3_ground2" if its first row asks for a second ground. The other
// rows do not carry these fields.
void CAge::LayOutGrounds() {
  const AGE_INFO& first = _dataList.front();
  ShowTexture(*_ground, Format("{0}_ground", _id));
  _ground2->SetActive(first._isGround2);
  if (!first._isGround2) return;
  ShowTexture(*_ground2, Format("{0}_ground2", _id));
  _ground2->GetNode().SetLocalPosition(first._ground2LocalPos);
  _ground2->SetDepth(first._ground2Depth);
}

// Expects a row for each building level; `at` throws if the table gave fewer.
void CAge::LayOutBuildings() {
  for (int level = 0; level < kBuildingsPerAge; ++level) {
    const AGE_INFO& row = _dataList.at(level);
    UISprite& sprite = *_slots[level].sprite;
    sprite.SetAtlas(_atlas);
    // The sprite is named by `_buildIndex`, not by level: age 3 with build index 2 shows "3_2".
    sprite.SetSprite(Format("{0}_{1}", _id, row._buildIndex));
    sprite.SetDepth(row._depth);
    sprite.SetNaturalSize();
    sprite.GetNode().SetLocalPosition(row._localPosition);
    _slots[level].effectPoint->SetLocalPosition(row._effectLocalPos.front());
  }
}

// Appends to the slots, so `ReleasePooled` must have emptied them or the effects of two ages would
// mix. A pool that yields nothing is skipped, and the effects start switched off.
void CAge::TakeParticles() {
  for (int level = 0; level < kBuildingsPerAge; ++level) {
    for (const POOL_NAME pool : _dataList[level]._particlePoolName) {
      if (CObject* effect = ObjectPool::Instance()->GetObject(pool)) _slots[level].particles.emplace_back(effect);
    }
    PlaceParticles(_slots[level]);
  }
  SwitchParticle(false);
}

void CAge::PlaceParticles(Slot& slot) {
  for (CObject* effect : slot.particles) effect->SetPosition(&slot.sprite->GetNode());
}

void CAge::ReleasePooled() {
  ReleaseMarker();
  for (Slot& slot : _slots) {
    // The exchange empties the slot before its effects go back, so a second call finds nothing to
    // return.
    for (CObject* effect : std::exchange(slot.particles, {})) effect->ObjectOff();
  }
}

// With the player's age at level 3, levels 0 to 2 are built and 3 is under construction. At level
// -1 nothing is built yet, while a completed age has every level built.
bool CAge::IsBuilt(int level) const {
  const PlayData& player = PlayerRecord();
  return IsAgeComplete(player, _dataList) || (_ageKind == player._ageKind && level < player._ageLevel);
}

void CAge::InitAge() {
  // `TakeMarker` overwrites `_building`, so a marker still held has to go back to the pool first.
  ReleaseMarker();
  for (int level = 0; level < kBuildingsPerAge; ++level) {
    _slots[level].sprite->SetActive(IsBuilt(level));
    if (IsBuilt(level)) PlaceParticles(_slots[level]);
  }
  // A finished age has nothing left to build, and a negative level means that its first building
  // has not been opened; neither gets a marker.
  if (IsAgeComplete(PlayerRecord(), _dataList) || PlayerRecord()._ageLevel < 0) return;
  TakeMarker();
  if (_building) _building->SetScale(false);
}

void CAge::CheckOnOffObj() {
  if (_ageKind > PlayerRecord()._ageKind) return ShowOnly(*_lockObj);
  LayOutBuildings();
  ShowOnly(*_object);
  InitAge();
  // The handle is kept so that `ShowAge` can end the fade when this cell is filled again.
  _groundFade = StartRoutine(Ramp(kGroundFadeSeconds, [this](float t) {
    _ground->SetAlpha(t);
    _ground2->SetAlpha(t);
  }));
}

// Switching on reaches built levels alone, so effects do not play over an empty plot. Switching
// off reaches every effect.
void CAge::SwitchParticle(bool on) {
  for (int level = 0; level < kBuildingsPerAge; ++level) {
    for (CObject* effect : _slots[level].particles) effect->SwitchActive(on && IsBuilt(level));
  }
}

void CAge::MoveCloud() {
  // One direction is drawn for the whole tile, while the speed is drawn per cloud, so the clouds
  // drift the same way at different paces.
  const bool right = Random::Range(0, 2) == 0;
  for (km::MoveCloud* cloud : _clounds) {
    if (_ageKind == AGE_KIND::SPACE_AGE) {
      cloud->Disable();
    } else {
      const float speed = kCloudSpeed * static_cast<float>(Random::Range(1, 4));
      cloud->StartMove(right, speed, _ageKind == AGE_KIND::HALLOWEEN_AGE);
    }
  }
}

void CAge::StopCloud() {
  for (km::MoveCloud* cloud : _clounds) cloud->Stop();
}

void CAge::SetDarkColor() {
  // Tinting again would also darken the buildings that this transfer has revealed.
  if (!std::exchange(_isDark, true)) Tint(kDarkColor);
}

void CAge::SetBrightColor() {
  // Clearing the flag lets the next `SetDarkColor` tint again.
  _isDark = false;
  Tint(kBrightColor);
}

void CAge::Tint(Color color) {
  _ground->SetColor(color);
  _ground2->SetColor(color);
  for (const Slot& slot : _slots) slot.sprite->SetColor(color);
}

void CAge::ClickMarlquay() {
  if (!_isAdsObj) return;
  // `.link` binds before `.*`, so the promotion names a field of the settings and the address is
  // read from there at the moment of the tap.
  Platform::Get().links.Open(Platform::Get().settings.*PromotionOf(_dataList.front()._comingSoon).link);
}

}  // namespace km
