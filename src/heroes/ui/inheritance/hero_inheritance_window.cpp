/*
 * Asks for the last word on an inheritance, sends it and plays its success. OnOpen draws both
 * sides from the parameters and listens for the answer; OnInheritance sends the two IDs through
 * the model, and RefreshUI then reads the model's reply. Success locks the buttons, runs the timed
 * effects and opens the result window. A source still in a team brings up a notice, and any other
 * refusal leaves for the heir's info. Going back returns to the choice with the same pair.
 */
#include "heroes/ui/inheritance/hero_inheritance_window.h"

#include "config/tables/conf_hero.h"
#include "core/language_manager.h"
#include "engine/animation/node_tweens.h"
#include "engine/base/format.h"
#include "engine/graphics/image.h"
#include "heroes/model/hero_inheritance_model.h"
#include "heroes/ui/hero_display.h"
#include "heroes/ui/raids_hero_item.h"
#include "protocol/hero_growth.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

using Window = Window_HeroInheritance;
using enum OpenHeroInfoType;

constexpr int kHeroListLevel = 1;
constexpr int kElements = 5;
constexpr int kSourceInATeam = -4;
constexpr Vec2 kHelpTip{-213, 750};
constexpr char kFrame[] = "Rect_Main/Rect_SortList/Image_Hero/Image_Frame";
constexpr char kFirstEffect[] = "Rect_Main/Rect_SortList/Image_Hero/effect_ui_HeroInheritance_1";
constexpr char kSecondEffect[] = "Image_Top/effect_ui_HeroInheritance_2";
// SetButtons switches exactly these, so a button that could leave or send again during the effects
// belongs here.
constexpr const char* kButtons[] = {"Rect_Main/Rect_Top/GameButton_Close",
                                    "Rect_Main/GameButton_Inheritance",
                                    "Rect_Main/Rect_SortList/GameButton_Back"};

}  // namespace

// The normal layout here writes a level gain straight after the level, as in (+5) without a space
// before it, and gives its new skill tip a place of its own.
Window::Window_HeroInheritance()
    : panels_(*this, {.normal = "Rect_Main/Image_Bg",
                      .broken = "Rect_Main/Image_HeroBreakBg",
                      .spaced_normal_gain = false,
                      .normal_new_skill_tip_x = 160}) {}

void Window::OnInit() {
  HOTFIX(this);
  panels_.BindTips();
  OnClick("Rect_Main/Rect_Top/GameButton_Close", &Window::closeUI);
  OnClick("Rect_Main/Rect_Top/GameButton_Tip",
          [] { TipManager::ShowBigCommonTip("", Tr("UI_inherited_dec_01"), kHelpTip); });
  OnClick("Rect_Main/GameButton_Inheritance", &Window::OnInheritance);
  OnClick("Rect_Main/Rect_SortList/GameButton_Back", &Window::OnBackClick);
}

void Window::OnData() {
  HOTFIX(this);
  param = DataAs<Param>();
  if (!param.inheritanceHeroData || !param.inheritanceHeroData->ConfHero) {
    throw std::invalid_argument("Inheritance needs an heir that has a table row");
  }
}

void Window::OnOpen() {
  HOTFIX(this);
  const HeroPtr& heir = param.inheritanceHeroData;
  const HeroPtr& source = param.useHeroData;
  // A success leaves the buttons off, the frame drained and the effects on, so each opening puts
  // these back before drawing.
  SetButtons(true);
  playing_ = false;
  Child(kFirstEffect)->SetActive(false);
  Child(kSecondEffect)->SetActive(false);
  Child<Image>(kFrame)->SetFillAmount(1);
  ShowElement();
  Child<HeroDisplayHandle>("Rect_BodyParent/Figure")->SetData(heir->ConfHero);
  // Behind the panels; it stands alone while the growth passes over.
  Child("Rect_BodyParent")->SetActive(false);
  if (source) {
    Child<RaidsHeroItemInfoScript>("Rect_Main/Rect_SortList/Image_Hero/HeroItem")
        ->IniUI(source, FormHeroInheritance, OpenHeroInfoFrom::Own);
  }
  panels_.ShowLayout(source.get());
  panels_.ShowOld(heir);
  if (source) panels_.ShowNew(heir, source);
  // Bound while open only, so that a late answer finds no closed window to act on.
  Listen(ApplicationCMD::HERO_INHERITANCE_REFRESH, &Window::RefreshUI);
}

void Window::OnClose() {
  HOTFIX(this);
  Child<HeroDisplayHandle>("Rect_BodyParent/Figure")->Dispose();
  // The frame's tween may still be running when the window closes, so it is stopped here.
  KillTweens(Child(kFrame));
  panels_.Clear();
  OnCloseClearRes();
}

void Window::ShowElement() {
  HOTFIX(this);
  const Ref<Node> row = Child("Rect_Main/Rect_SortList/Image_Hero/Rect_Attribute");
  // 0 matches no mark, so without a source all five go dark. Element 3 lights Image_3 and
  // Image_3_1, whichever of them exist, and turns the others off.
  const int element = param.useHeroData ? param.useHeroData->ConfHero->relation : 0;
  for (int n = 1; n <= kElements; ++n) {
    for (const std::string& name : {Format("Image_{0}", n), Format("Image_{0}_1", n)}) {
      if (const Ref<Node> mark = row->Find(name)) mark->SetActive(n == element);
    }
  }
}

// The way back too, since the source is spent once the server has answered.
void Window::SetButtons(bool enabled) {
  HOTFIX(this, enabled);
  for (const char* button : kButtons) Child<GameButton>(button)->SetButtonEnable(enabled);
}

void Window::OnInheritance() {
  HOTFIX(this);
  if (!param.useHeroData) return;
  HeroInheritanceModel::Instance().OnCSHeroInherit(param.inheritanceHeroData->ID,
                                                   param.useHeroData->ID);
}

void Window::RefreshUI() {
  HOTFIX(this);
  const auto& reply = HeroInheritanceModel::Instance().mSCHeroInherit;
  if (!reply) return;
  if (reply->getResult()) {
    SetButtons(false);
    // IsAutoClose reads this, so it is set before the effects start and holds the window open
    // until the result takes over.
    playing_ = true;
    panels_.ShowLayout(nullptr);
    Child("Rect_BodyParent")->SetActive(true);
    Child(kSecondEffect)->SetActive(true);
    // The frame empties in 0.75 seconds and then the first effect starts. WhileOpen ties the
    // callback to the open window, since it touches this window's nodes.
    TweenFill(Child<Image>(kFrame), 0, kFrameSeconds)
        .OnComplete({WhileOpen(), [this] {
                       Child(kFirstEffect)->SetActive(true);
                       Child(kSecondEffect)->SetActive(true);
                     }});
    // Counted from the answer, not from the end of the fill: 3 seconds less 0.75 leaves 2.25 for
    // the first effect. The callback captures nothing and names both windows by type.
    SetTimeout(
        [] {
          WindowManager::HideWindow(WindowType::Window_HeroInheritance);
          WindowManager::ShowWindow(WindowType::Window_HeroInheritanceResult);
        },
        kResultDelay);
    return;
  }
  // Of the refusals only this one keeps the window and its enabled buttons; the rest fall through
  // to closeUI.
  if (reply->getErrorCode() == kSourceInATeam) {
    WindowManager::ShowWindow(WindowType::Window_TwiceNotarize,
                              TwiceNotarizeParam{.TitleID = Tr("UI_inherited_title_05"),
                                                 .InfoID = Tr("UI_inherited_dec_05"),
                                                 .OKID = "UI_Window_HeroLevelUpResult_04",
                                                 .OpenType = OpenTwiceNotarizeType::OneOK});
    return;
  }
  closeUI();
}

void Window::closeUI() {
  HOTFIX(this);
  const HeroPtr heir = param.inheritanceHeroData;
  Close();
  WindowManager::ShowWindow(WindowType::WINDOW_HEROLIST, {}, nullptr, kHeroListLevel);
  WindowManager::ShowWindow(WindowType::WINDOW_HEROINFO, HeroInfoParam{heir, FromHeroList});
}

void Window::OnBackClick() {
  HOTFIX(this);
  // Both heroes go back, so that ResetSelect in the choosing window can restore the pair. They are
  // read before Close.
  const HeroInheritanceShowParam back{param.inheritanceHeroData, param.useHeroData, FromHeroList};
  Close();
  WindowManager::ShowWindow(WindowType::Window_HeroInheritanceShow, back);
}
