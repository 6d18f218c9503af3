/*
 * Runs the show as a chain of step routines. OnData takes and checks the parameter, OnOpen resets
 * the scene and starts PlaySequence, and that hands the tokens to FlyTokens, which ends in
 * closeUI. The button and a tap on the background reach closeUI as well, and `closing_` makes sure
 * that only the first call per show has an effect.
 */
#include "troops/ui/troop_animation_window.h"

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "assets/loading/resource_path.h"
#include "config/tables/conf_troops.h"
#include "core/event_helper.h"
#include "core/guide_facts.h"
#include "core/sound_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/graphics/image.h"
#include "script/hot_fix.h"
#include "summon/ui/color_controls.h"
#include "troops/ui/troop_growth_result_window.h"
#include "ui/widgets/animation/fly_in.h"
#include "ui/widgets/animation/u_tweens.h"

namespace {

// The value of TroopConvert, the last of OpenTroopAnimationType; it has to grow with that enum.
constexpr int kLastKnownType = 2;
// The light behind the squad opens at this scale at every show, and grows at the last burst.
constexpr float kOpeningLightScale = 1.8F;
constexpr std::string_view kLight = "Rect_Light/hero_effect_bg_light_blue";

}  // namespace

void Window_TroopAnimationScript::OnInit() {
  HOTFIX(this);
  Bind(summonTroopColorControl, "ItemTroop/mContentRootObj");
  Bind(mContentRootObjAnim, "ItemTroop/mContentRootObj");
  std::vector<Ref<Image>> squad;
  for (int n = 1; n <= 4; ++n) {
    squad.push_back(Child<Image>(fmt::format("ItemTroop/mContentRootObj/troopImage{}", n)));
  }
  summonTroopColorControl->AlsoFill(std::move(squad));
  Bind(UTweenPositionTok, "Image_Token");
  // The tween's end hides the token, and FlyTokens shows it again for the next flight.
  On(UTweenPositionTok->onFinished, [this] { Child("Image_Token")->SetActive(false); });
  OnClick("GameButton_Close", &Window_TroopAnimationScript::closeUI);
}

void Window_TroopAnimationScript::OnData() {
  HOTFIX(this);
  param = DataAs<Param>();
  // Checked once here, because the steps that follow use the troop and its row without asking
  // again.
  if (!param.TroopData || !param.TroopData->ConfTroops) {
    throw std::invalid_argument("The troop show needs the troop as it has grown");
  }
  // The window object can serve several shows; left at true, the flag would keep the next one from
  // closing.
  closing_ = false;
  Troopindex = 0;
  Tokenindex = 0;
  PaintTroopBackdrop(*this, *param.TroopData);
  SoundManager::Instance().StopMusic();
}

void Window_TroopAnimationScript::OnOpen() {
  HOTFIX(this);
  for (const std::string_view anchor : {fly_in::kBurstAnchor, fly_in::kLastBurstAnchor}) {
    // Bursts of an earlier show may still hang on the anchors.
    for (const Ref<Node>& child : Child(anchor)->Children()) child->Destroy();
  }
  const ConfTroops& row = *param.TroopData->ConfTroops;
  for (int n = 1; n <= 5; ++n) {
    const Ref<Image> picture = Child<Image>(fmt::format("mContentRootObj/troopImage{}", n));
    SetIcon(picture, IconType::TroopsIcon, row.card, &NeedUnload());
    // The fifth picture belongs to troops of 5 stars and more; it is switched both ways, as the
    // last show may have left it in either state.
    if (n == 5) picture->GetNode().SetActive(row.star > 4);
  }
  Child("Image_Token")->SetActive(false);
  Child("ItemTroop/mContentRootObj")->SetScale(1);
  Child(kLight)->SetActive(true);
  // Undoes the last show, in which PlayLastEff rescaled the light and closeUI hid it.
  Child(kLight)->SetScale(kOpeningLightScale);
  StartStepRoutine(PlaySequence());
}

void Window_TroopAnimationScript::OnClose() {
  HOTFIX(this);
  // Covers a close that does not come through closeUI, so no routine goes on with a closed window.
  StopAllStepRoutines();
  GuideFacts::Instance().NextIfGuide();
  OnCloseClearRes();
}

RoutineWait Window_TroopAnimationScript::PlayClip(std::string_view clip) {
  HOTFIX_RETURN(this, clip);
  // The flag is shared because both the clip's callback and the returned wait outlive this call.
  const auto ended = std::make_shared<bool>(false);
  // closeUI leaves the player disabled, so each clip enables it and starts from the beginning.
  mContentRootObjAnim->SetEnabled(true);
  mContentRootObjAnim->Rewind();
  summonTroopColorControl->PlayAnimation({this, [ended] { *ended = true; }}, clip);
  return Until([ended] { return *ended; });
}

Routine Window_TroopAnimationScript::PlaySequence() {
  co_await PlayClip("TroopAscendAnim_start");
  co_await Seconds(fly_in::kPause);
  // Kinds that this client does not know keep the picture on show.
  if (static_cast<int>(param.OpenTroopAnimationType) > kLastKnownType) co_return;
  std::vector<Token> tokens;
  for (const TroopPtr& eaten : param.TroopLevelEats) {
    const bool known = eaten && eaten->ConfTroops;
    // A troop without a row still gets its token, with an empty name, so the number of flights
    // matches the number of troops spent.
    tokens.push_back({IconType::TroopsIcon, known ? eaten->ConfTroops->card : ""});
  }
  // With no troops spent, this goes straight to the last burst.
  co_await FlyTokens(std::move(tokens), &Troopindex);
}

void Window_TroopAnimationScript::setTroopGradeUpAnimation() {
  HOTFIX(this);
  // Once the window is closing its callback is due, and a new show must not start.
  if (!IsOpen() || closing_) return;
  std::vector<Token> tokens;
  for (const ReqBaseData& resource : param.ReqBaseDatas) {
    tokens.push_back({resource.IconType, resource.IconName});
  }
  // The running sequence has to stop first, or both would move the same token and each would close
  // the window.
  StopAllStepRoutines();
  Tokenindex = 0;
  StartStepRoutine(FlyTokens(std::move(tokens), &Tokenindex));
}

// The tokens come by value because the routine outlives its caller's list; `flown` points to a
// member of the window.
Routine Window_TroopAnimationScript::FlyTokens(std::vector<Token> tokens, int* flown) {
  for (const Token& shown : tokens) {
    const Ref<Image> token = Child<Image>("Image_Token");
    // A token without a name keeps the picture that the node had before.
    if (!shown.name.empty()) SetIcon(token, shown.kind, shown.name, &NeedUnload());
    UTweenPositionTok->from = fly_in::RandomStart();
    token->GetNode().SetActive(true);
    UTweenPositionTok->Play(true);
    // Runs beside the flight and is not waited for.
    StartStepRoutine(fadeToken());
    ++*flown;
    co_await Seconds(fly_in::kFlight);
    PlayOneEff();
    co_await PlayClip("TroopAscendAnim1");
    co_await Seconds(fly_in::kPause);
  }
  // The timer is set before the clip starts, so that the burst falls into the clip and not after
  // it.
  SetTimeout([this] { PlayLastEff(); }, fly_in::kLastBurstDelay);
  co_await PlayClip("TroopAscendAnim2");
  co_await Seconds(fly_in::kPause);
  // Has to be the last step, since closeUI stops the window's routines, this one among them.
  closeUI();
}

Routine Window_TroopAnimationScript::fadeToken() {
  const Ref<Image> black = Child<Image>("Image_Token/Image_Black");
  // The cover stays invisible for 0.2 seconds, shows at 190/255, about three quarters, for 0.05
  // more, and is then fully opaque.
  for (const auto [alpha, wait] : {std::pair(0.0F, 0.1F), {0.0F, 0.1F}, {190 / 255.0F, 0.05F}}) {
    black->SetTint(kWhite.WithAlpha(alpha));
    co_await Seconds(wait);
  }
  black->SetTint(kWhite);
}

void Window_TroopAnimationScript::PlayEffect(std::string_view anchor, std::string_view effect,
                                             float scale) {
  HOTFIX(this, anchor, effect, scale);
  const Ref<Node> place = Child(anchor);
  // Clears the previous burst, so that they do not pile up on the anchor with every token.
  for (const Ref<Node>& child : place->Children()) child->Destroy();
  const Asset loaded =
      AssetResourceManager::SyncLoadTemplate(ResourcePath::GetEffectForBattlePath(effect));
  // The template is entered in the window's unload record, so each load has its release.
  NeedUnload().AddUnloadTemplate(loaded);
  const Ref<Node> burst = Instantiate(loaded, place);
  burst->SetPosition({0, 0});
  burst->SetScale(scale);
}

void Window_TroopAnimationScript::PlayOneEff() {
  HOTFIX(this);
  PlayEffect(fly_in::kBurstAnchor, fly_in::kBurstEffect, fly_in::kBurstScale);
  SoundManager::Instance().PlaySound(fly_in::kBurstSound);
}

void Window_TroopAnimationScript::PlayLastEff() {
  HOTFIX(this);
  PlayEffect(fly_in::kLastBurstAnchor, fly_in::kLastBurstEffect, fly_in::kLastBurstScale);
  Child(kLight)->SetScale(fly_in::kLastLightScale);
  SoundManager::Instance().PlaySound(fly_in::kLastBurstSound);
}

// A tap on the dimmed background skips the show as the button does: the result still comes.
void Window_TroopAnimationScript::OnBlockerClick() {
  HOTFIX(this);
  closeUI();
}

// The callback runs once, also when the button or a tap beside the show ends it early.
void Window_TroopAnimationScript::closeUI() {
  HOTFIX(this);
  if (closing_) return;
  // Set before anything else, so that a second call made while closing returns at once.
  closing_ = true;
  StopAllStepRoutines();
  mContentRootObjAnim->Rewind();
  mContentRootObjAnim->Stop();
  mContentRootObjAnim->SetEnabled(false);
  Child(kLight)->SetActive(false);
  // Copied before Close, so the action no longer depends on what becomes of `param`. It runs after
  // Close, when this window is already out of the way of whatever it opens.
  const Action done = param.CallBack;
  Close();
  if (done) done();
}
