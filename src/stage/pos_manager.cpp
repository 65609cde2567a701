/*
 * Fits the main scene to one of four layouts, chosen by whether the banner shows and whether the
 * screen has a notch. PosInit works out the layout anew on each call, moves the panels, sets the
 * widgets' anchors from tables indexed by layout, and switches the banner to match. The panels
 * have to move first, because the controls inside them are anchored again afterwards to suit the
 * new place. A frame later ResetWidget stretches the village's scroll view over its target and
 * refreshes the village.
 */
#include "stage/pos_manager.h"

#include <array>

#include "core/game_manager.h"
#include "engine/scene/camera.h"
#include "engine/scene/component_type.h"
#include "services/ads/admob_manager.h"
#include "stage/ingame_ui_controller.h"
#include "stage/village/ui_village.h"
#include "widgets/ui_widget.h"

namespace km {
namespace {

const auto kType = ComponentType<PosManager>("PosManager");

// This order is the column order of all the tables below, so reordering it means reordering them.
// A new layout needs its own value in each table: one left out at the end would silently become 0.
enum Layout { kNotch, kPlain, kBannerNotch, kBannerPlain, kLayoutCount };

template <class T>
using ByLayout = std::array<T, kLayoutCount>;

/// The absolute parts of a widget's bottom and top anchors.
struct Edges {
  float bottom, top;
};

struct AnchoredWidget {
  const char* path;
  ByLayout<Edges> edges;
};

// With the banner and no notch (the fourth pair) the bottom offset is -163 and the top offset
// -115, 48 units apart.
constexpr ByLayout<Edges> kLobbyButton{{{-99, -51}, {-59, -11}, {-261, -215}, {-163, -115}}};
// Differs from kLobbyButton only with both banner and notch, where the top offset is -213 instead
// of -215.
constexpr ByLayout<Edges> kPlayButton{{{-99, -51}, {-59, -11}, {-261, -213}, {-163, -115}}};
constexpr ByLayout<Edges> kSecondRow{{{-136, -96}, {-96, -56}, {-296, -256}, {-198, -158}}};
constexpr ByLayout<Edges> kTitle{{{-102, -74}, {-52, -24}, {-252, -224}, {-154, -126}}};
constexpr ByLayout<Edges> kArrow{{{-396, -334}, {-276, -214}, {-416, -364}, {-316, -264}}};
// The banner makes no difference down here; the notch alone lifts both edges by 70 units, from 16
// to 86 and from 106 to 176.
constexpr ByLayout<Edges> kBottomBar{{{86, 176}, {16, 106}, {86, 176}, {16, 106}}};

// AnchorWidgets looks each path up below the UI root and uses the result without a check, so a
// node renamed or moved in the scene needs its path changed here too.
constexpr AnchoredWidget kAnchoredWidgets[] = {
    {"TopInfoPanel/Config", kLobbyButton},
    {"TopInfoPanel/NoAds", kLobbyButton},
    {"TopInfoPanel/Pause", kPlayButton},
    {"TopInfoPanel/help", kPlayButton},
    {"TopInfoPanel/Score", {{{-92, -58}, {-52, -18}, {-252, -218}, {-154, -120}}}},
    {"TopInfoPanel/DoubleTime", {{{-95, -55}, {-55, -15}, {-255, -215}, {-157, -117}}}},
    {"TopInfoPanel/EventHeart", {{{-130, -30}, {-90, 10}, {-290, -190}, {-192, -92}}}},
    {"TopInfoPanel/Time", kSecondRow},
    {"TopInfoPanel/BestScore", kSecondRow},
    {"EventBackPanel/EventPause", {{{-99, -51}, {-59, -11}, {-259, -211}, {-161, -113}}}},
    {"EventBackPanel/EventTitle", kTitle},
    {"VillagePanel/AgeTitle", kTitle},
    {"VillagePanel/Cheat", {{{-184, -152}, {-144, -112}, {-344, -312}, {-246, -214}}}},
    {"VillagePanel/GoodJob", {{{-185, -105}, {-145, -65}, {-335, -255}, {-237, -157}}}},
    {"VillagePanel/Object/ScrollView", {{{104, -45}, {134, 0}, {147, -214}, {132, -101}}}},
    {"VillagePanel/Object/Left", kArrow},
    {"VillagePanel/Object/Right", kArrow},
    {"ResultPanel/popup/EndObj/WinningObj", {{{-57, 43}, {-57, 43}, {-157, -57}, {-157, -57}}}},
    {"BottomPanel/AdsPoint", kBottomBar},
    {"BottomPanel/FbLike", kBottomBar},
    {"BottomPanel/Ranking", kBottomBar},
    {"BottomPanel/Shop", kBottomBar},
    {"BottomPanel/Rate", kBottomBar},
};

// The banner pushes the village down by 100, and by 200 when there is a notch as well.
constexpr ByLayout<float> kVillageY{0, 0, -200, -100};
constexpr ByLayout<float> kResultY{0, 0, -100, -100};
constexpr ByLayout<float> kFireWorkY{13.1f, 13.1f, -40, -40};
// Counted from VillagePanel, which moves too: with banner and notch the offsets add up to 950 -
// 200 = 750, with the banner alone to 802 - 100 = 702.
constexpr ByLayout<float> kBalloonY{802, 802, 950, 802};

bool HasBanner(Layout layout) { return layout == kBannerNotch || layout == kBannerPlain; }
bool HasNotch(Layout layout) { return layout == kNotch || layout == kBannerNotch; }

Layout CurrentLayout() {
  const GameManager& game = *GameManager::Instance();
  if (game.IsBanner_n_intsertitialOff()) return game._isIphoneX ? kNotch : kPlain;
  return game._isIphoneX ? kBannerNotch : kBannerPlain;
}

// Changes the absolute parts only. The targets and shares that the widget already has stay in
// force, unlike in AnchorFrom, which sets the shares as well.
void SetEdges(UIRect& widget, Edges edges) {
  widget.bottomAnchor.absolute = edges.bottom;
  widget.topAnchor.absolute = edges.top;
  widget.ResetAnchors();
}

/// Ties the bottom edge to a share of the target's height, and the top edge to the target's top.
void AnchorFrom(UIRect& widget, float bottomShare, Edges edges) {
  widget.bottomAnchor.Set(bottomShare, edges.bottom);
  widget.topAnchor.Set(1, edges.top);
  widget.ResetAnchors();
}

void MovePanels(const Node& root, Layout layout) {
  root.Child("VillagePanel")->SetLocalPosition({0, kVillageY[layout], 0});
  root.Child("VillagePanel/BonusBalloon")->SetLocalPosition({0, kBalloonY[layout], 0});
  root.Child("ResultPanel")->SetLocalPosition({0, kResultY[layout], 0});
  if (HasBanner(layout)) root.Child("VillagePanel/AgeClearObj")->SetLocalPosition({0, HasNotch(layout) ? 680 : 488, 0});
}

void AnchorWidgets(const Node& root, Layout layout) {
  for (const AnchoredWidget& widget : kAnchoredWidgets)
    SetEdges(*root.Child<UIRect>(widget.path), widget.edges[layout]);

  // The controls around the village keep their own anchors, but their panel has moved under them.
  const Node& controls = *root.Child("VillagePanel/Object");
  for (int i = 0; i < controls.ChildCount(); ++i) {
    // Children without a UIRect are passed over.
    if (UIRect* control = controls.ChildAt(i)->Get<UIRect>()) control->ResetAnchors();
  }
}

void AnchorCelebration(const Node& root, Layout layout) {
  const Node* popup = root.Find("ResultCard/popup");
  UIWidget* cards = popup ? popup->Get<UIWidget>() : nullptr;
  // Without a notch, or without the popup or its widget, the celebration keeps the anchors it has.
  if (!cards || !HasNotch(layout)) return;
  // Both edges need the same target before the shares below are set, since those are measured
  // against it.
  cards->bottomAnchor.target = cards->topAnchor.target = popup->Parent();
  // On a target 1280 units high with the banner, the bottom edge lands at 640 + 190 = 830 and the
  // top edge at 1280 - 350 = 930.
  AnchorFrom(*cards, 0.5f, HasBanner(layout) ? Edges{190, -350} : Edges{335, -205});
}

void SwitchBanner(const Node& root, Layout layout) {
  UIWidget& backdrop = *root.Child<UIWidget>("TopPanel/AdBack");
  backdrop.SetActive(HasBanner(layout));
  // Two separate switches: with banner and notch together the object is active, but its own widget
  // is disabled.
  backdrop.SetEnabled(!HasNotch(layout));
  AdmobManager::Instance()->SetBanner(HasBanner(layout));
}

}  // namespace

void PosManager::Init() {
  // The nodes are looked up on the first call only, which lets PosInit run as often as the layout
  // may change.
  if (_root) return;
  _root = Scenes::Root().Child("UI Root");
  _fireWork = Scenes::Root().Child("FireWork");
}

void PosManager::PosInit() {
  Init();
  const Layout layout = CurrentLayout();
  MovePanels(*_root, layout);
  // The fireworks stand beside the UI root, not under it, so moving the panels does not carry them
  // along.
  _fireWork->SetLocalPosition({34, kFireWorkY[layout], 121.6f});
  AnchorWidgets(*_root, layout);
  AnchorCelebration(*_root, layout);
  SwitchBanner(*_root, layout);
  IngameUIController::Instance()->SetVillagePos();
  IngameUIController::Instance()->SetVillageScrollHeightSize();
  StartRoutine(ResetWidget());
}

Routine PosManager::ResetWidget() {
  co_await NextFrame{};
  // Shares of 0 and 1 with no offsets make the panel span its target's full height.
  AnchorFrom(*_root->Child<UIPanel>("VillagePanel/Object/ScrollView/Scroll View"), 0, {0, 0});
  UIVillage::Instance()->RefreshWidget();
}

}  // namespace km
