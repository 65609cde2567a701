/*
 * Drives popups through a running Game, by touches, the back key and scene changes, and checks how
 * they stack, when they take input and what they answer. The fixture's Ask opens a question whose
 * answer lands in a shared list, so a test can see both that a popup answered and that it did so
 * just once. Waiting for a popup comes before tapping it, since input during its animation is
 * ignored.
 */
#include "core/at_title.h"
#include "core/game_manager.h"
#include "core/ui/notices.h"
#include "core/ui/ui_button_event.h"
#include "core/ui/ui_popup_base.h"
#include "engine/time.h"
#include "widgets/ui_toolkit.h"
#include "widgets/ui_widget.h"

namespace km {
namespace {

using testing::ElementsAre;

// The node must carry a UIPanel, as the result of Get is used unchecked.
int DepthOf(const Node* node) { return node->Get<UIPanel>()->Depth(); }

class Popups : public testing::Test {
 protected:
  UIPopupBase* Ask() {
    return AskQuestion("new_update_exist", [this](bool yes) { answers.push_back(yes); });
  }

  Game game{AtTitle()};
  std::vector<bool> answers;
};

TEST_F(Popups, LevelsRiseFromTheTopOfTheStack) {
  UIPopupBase* first = Ask();
  UIPopupBase* second = Ask();
  UIPopupBase::Pop(first);
  UIPopupBase* third = Ask();
  // Two popups are open now, yet the level is the third: it follows the topmost popup, as one
  // taken from the count could collide with second.
  EXPECT_EQ(third->popupDepthBase(), 3000);
  EXPECT_LT(DepthOf(&second->GetNode()), DepthOf(third->GetNode().Parent()));
  EXPECT_LT(DepthOf(third->GetNode().Parent()), DepthOf(&third->GetNode()));
  EXPECT_EQ(UIPopupBase::GetPopupTagName("ui_popup_common"), second);
  EXPECT_EQ(UIPopupBase::Push("ui_popup_none"), nullptr);

  game.WaitForPopup("ui_popup_common");
  EXPECT_FALSE(game.TouchPoint(*second->Child("popup/btn_ok")));
  game.AnswerNotice(false);
  game.AnswerNotice(true);
  EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(Popups, TakeInputOnlyBetweenTheirAnimationsAndCloseOnceEvenInAPause) {
  // At scale 0 the animations must run on unscaled time, or the waits below would never be met.
  Time::SetScale(0);
  for (const UIPopupTween kind : {UIPopupTween::Tween, UIPopupTween::SlideInLeft, UIPopupTween::SlideInBottom}) {
    answers.clear();
    UIPopupBase* popup = Ask();
    popup->popupTween = kind;
    Node* button = popup->Child("popup/btn_ok");
    int grants = 0;
    UIButtonEvent::Get(button)->onClick = [&] { ++grants; };

    // The popup is still opening after this wait, so neither the tap nor the back key may reach
    // it.
    game.Wait(0.2f);
    game.TapAt(UIToolkit::ScreenCenter(*button));
    EXPECT_FALSE(popup->PressBackKey());
    game.WaitForPopup("ui_popup_common");
    EXPECT_EQ(grants, 0);
    EXPECT_EQ(popup->GetNode().LocalPosition(), Vec3(0));
    EXPECT_EQ(popup->GetNode().LocalScale(), Vec3(1));

    game.Tap(*button);
    // The popup is closing from here on; the tap, the back key and PopupClose must not bring a
    // second click or answer.
    game.TapAt(UIToolkit::ScreenCenter(*button));
    EXPECT_FALSE(popup->PressBackKey());
    popup->PopupClose();
    game.WaitForNoPopup();
    EXPECT_EQ(grants, 1);
    EXPECT_THAT(answers, ElementsAre(true));
  }
}

TEST_F(Popups, AnswerTheBackKeyAndTheBackground) {
  UIPopupBase* popup = Ask();
  int backgroundTaps = 0;
  popup->OnClickBackground = [&] { ++backgroundTaps; };
  popup->isKeyBackUsed = false;
  game.WaitForPopup("ui_popup_common");
  game.TapAt({360, 640});
  game.TapAt({360, 100});
  // Just one of the two taps may count, so a tap on the popup itself must not pass to the
  // background.
  EXPECT_EQ(backgroundTaps, 1);
  EXPECT_FALSE(popup->PressBackKey());

  popup->isKeyBackUsed = true;
  GameManager::Instance()->SetCanClick(true);
  game.Back();
  game.WaitForNoPopup();
  EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(Popups, EndWithTheirSceneAndOpenInTheNext) {
  Ask();
  int loads = 0;
  GameManager::Instance()->LoadLevel("Title", [&] { ++loads; });
  GameManager::Instance()->LoadLevel("Stage", [&] { ++loads; });
  game.Step(3);
  // Two loads are asked for in a row, but just one callback may run.
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);

  ShowNotice("download_fail");
  EXPECT_FALSE(game.IsShown("btn_cancel"));
  EXPECT_EQ(game.Text("btn_ok"), "OK");
  EXPECT_EQ(game.Find("btn_ok").LocalPosition().x, 0);
  EXPECT_EQ(game.AnswerNotice(), "The download failed.");
  EXPECT_THAT(answers, testing::IsEmpty());
}

TEST_F(Popups, AButtonDarkensWhileItIsPressed) {
  Ask();
  game.WaitForPopup("ui_popup_common");
  UIWidget* face = game.Find("btn_ok").Get<UIWidget>();
  face->SetColor({1, 0.5f, 0, 1});
  game.Press(*game.TouchPoint(face->GetNode()));
  game.Wait(0.2f);
  // 0.425 is 0.5 * 0.85: a pressed button shows 85 percent of its own colour.
  EXPECT_FLOAT_EQ(face->GetColor().g, 0.425f);
  // Leaving the button before the release turns the press into no click, so no answer may arrive.
  game.MoveTo({10, 10});
  game.Release();
  game.Wait(0.2f);
  EXPECT_EQ(face->GetColor(), (Color{1, 0.5f, 0, 1}));
  EXPECT_THAT(answers, testing::IsEmpty());
}

}  // namespace
}  // namespace km
