/*
 * Plays one story step at a time: a config row comes in through SetDialog, which lays out picture,
 * speaker and text, and guideConfig holds that row until Clear drops it. Taps and the picture's
 * load callback do nothing while guideConfig is null. A tap first offers the step that follows to
 * battleCheck, and GuideManager moves on only when that declines. What runs later for the current
 * speaker hangs on roleScope, which has to end before another speaker is set up. Close undoes what
 * SetDialog switched on and releases the recorded assets.
 */
#include "guide/ui/guide_dialog_window.h"

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "config/config_extend.h"
#include "config/tables/conf_constants.h"
#include "config/tables/conf_guide_client.h"
#include "config/tables/conf_hero.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/animation/skeleton_body.h"
#include "engine/graphics/image.h"
#include "engine/layout/layout.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "guide/model/guide_manager.h"
#include "heroes/ui/hero_display.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "ui/framework/layer_manager.h"
#include "ui/widgets/animation/u_tweens.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

// These are compared with the row's msgPos, so the numbers cannot change here alone. A row with
// another value shows the picture with neither box nor speaker, and a tap still goes on.
enum MsgPos { kUpperLeft = 1, kUpperRight = 2, kMiddle = 3 };
constexpr std::string_view kDefaultAnimation = "animation";

}  // namespace

std::unique_ptr<GuideDialogOverlay> Window_GuideDialog::Create() {
  HOTFIX_RETURN(nullptr);
  const Ref<Node> root = InstantiateUI("Guide/Window_GuideDialog",
                                       LayerManager::GetLayerContainer(LayerType::GuideLayer));
  if (!root) return nullptr;
  root->SetScale(1);
  return std::make_unique<Window_GuideDialog>(root);
}

Window_GuideDialog::Window_GuideDialog(Ref<Node> obj) {
  SetRoot(obj);
  BindFor(Lifespan::kRoot, [this] {
    Bind(BgImage1, "BgImage");
    Bind(BgImage2, "BgImage/Top");
    for (auto [box, path] :
         {std::pair{&leftDialog, "LeftUpperDialog"}, std::pair{&rightDialog, "RightUpperDialog"}}) {
      Bind(box->root, path);
      box->name = Child<Label>(std::string(path) + "/DialogName/Text");
      box->msg = Child<Label>(std::string(path) + "/Dialog/Image/DialogText");
      box->fade = Child<UTweenAlpha>(std::string(path) + "/Dialog");
    }
    // The middle box fades as a whole, so root and fade are the same node. Its name label stays
    // unbound, which is why SetBox, which writes a name, cannot serve it.
    Bind(middleDialog.root, "MiddleDialog");
    Bind(middleDialog.msg, "MiddleDialog/Image/DialogText");
    Bind(middleDialog.fade, "MiddleDialog");
    Bind(leftRole.slide, "LeftRole/Anim");
    Bind(rightRole.slide, "RightRole/Anim");
    Bind(leftRole.figure, "LeftRole/Anim/Image_Body");
    Bind(rightRole.figure, "RightRole/Anim/Image_Body");
    Bind(skipGo, "LeftLowerSkip");
    Bind(skipBtn, "LeftLowerSkip/SkipBtn");
    Bind(nextBtn, "RightLowerNext/NextBtn");
    Bind(nextTextGo, "RightLowerNext/NextBtn/Text");
    Bind(nextUtGo, "RightLowerNext/NextBtn/Rect_Ut");
    Child("RightLowerNext")->SetActive(true);
    OnClick(Child<GameButton>("BgImage"), &Window_GuideDialog::OnClickNext);
    OnClick(Child<GameButton>("BgImage/Top"), &Window_GuideDialog::OnClickNext);
    OnClick(nextBtn, &Window_GuideDialog::OnClickNext);
    OnClick(skipBtn, &Window_GuideDialog::OnClickSkip);
  });
  BgImage1->SetTint(kWhite);
  BgImage2->SetTint(kWhite);
  // Without this row the atlas name given in the header stays in use.
  if (const auto common = ConfConstants::Get("GuideSceneStepCommon")) {
    GuideSceneStepCommon = common->value;
  }
}

void Window_GuideDialog::SetDialog(Ptr<const ConfGuideClient> row) {
  HOTFIX(this, row);
  if (!row) return;
  Notify(ApplicationCMD::SET_SCREEN_ACTIVE, false);
  ViewRoot()->SetActive(true);
  ViewRoot()->MoveToFront();
  // Set before the switch below, since SetRole dereferences it and SetDialogAnim chooses the box
  // by its msgPos.
  guideConfig = row;
  for (const Box* box : {&leftDialog, &rightDialog, &middleDialog}) box->root->SetActive(false);

  // The player chose the name on this device alone; it is shown as plain text.
  const std::string text = Tr(row->msg, EscapeMarkup(PlayerModel::Instance().Name()));
  switch (row->msgPos) {
    case kMiddle:
      DestroyRole();
      SetMiddleDialog(text, static_cast<float>(row->msgPosY));
      SetDialogAnim();
      break;
    case kUpperRight:
      SetBox(rightDialog, row->roleName, text);
      SetRole();
      break;
    case kUpperLeft:
      SetBox(leftDialog, row->roleName, text);
      SetRole();
      break;
    default: DestroyRole();
  }

  // The common picture stands in at once; when the row names its own, LoadAssetCallback replaces
  // it after the load.
  SetBackground(GuideSceneStepCommon);
  // BgImage2 lies below this node and is enlarged along with it.
  BgImage1->GetNode().SetScale(LayerManager::Instance().UIAspectRatioInfo.EnlargeMultiple);
  if (!row->dialogBg.empty()) {
    AssetItemManager_IconObjectDictionary::Instance().LoadOneAssetItemAsync(
        row->dialogBg, {this, &Window_GuideDialog::LoadAssetCallback});
  }

  skipGo->SetActive(row->skipId != 0);
  nextBtn->GetNode().SetActive(true);
  nextTextGo->SetActive(true);
  nextUtGo->SetActive(false);
  // Opening anew for each step also forgets a battle that the previous one was preparing, in step
  // with the waiting sign switched off above.
  battleCheck.Open();
}

void Window_GuideDialog::SetBackground(const std::string& atlas) {
  HOTFIX(this, atlas);
  auto& icons = AssetItemManager_IconObjectDictionary::Instance();
  BgImage1->SetSprite(icons.GetIconSprite(atlas, atlas, &_needToUnload));
  // The top part goes by the atlas name with a suffix: "UI_guide_scene_step_6" gives
  // "UI_guide_scene_step_6_1".
  BgImage2->SetSprite(icons.GetIconSprite(atlas, atlas + "_1", &_needToUnload));
}

void Window_GuideDialog::LoadAssetCallback(const LoadAssetItem& assetItem) {
  HOTFIX(this, assetItem);
  // The picture of an earlier step that comes late is not shown over this one.
  if (!assetItem.Obj || !guideConfig || guideConfig->dialogBg != assetItem.FileName) return;
  SetBackground(guideConfig->dialogBg);
}

// Ends the step but leaves the root, the picture and the speaker in place; taking those away as
// well is up to Close.
void Window_GuideDialog::Clear() {
  HOTFIX(this);
  for (const Box* box : {&leftDialog, &rightDialog, &middleDialog}) box->root->SetActive(false);
  skipGo->SetActive(false);
  nextBtn->GetNode().SetActive(false);
  guideConfig = nullptr;
}

void Window_GuideDialog::Close() {
  HOTFIX(this);
  Clear();
  DestroyRole();
  ViewRoot()->SetActive(false);
  battleCheck.Close();
  Notify(ApplicationCMD::SET_SCREEN_ACTIVE, true);
  // Sprites recorded by SetBackground gather over the steps and are released only here, once the
  // root that shows them is hidden.
  _needToUnload.UnloadAll();
}

void Window_GuideDialog::OnClickNext() {
  HOTFIX(this);
  if (!guideConfig) return;
  // True means that battleCheck has taken over: it sets the guide step itself once the assets are
  // in, so calling Next as well would move the guide on too early.
  if (battleCheck.CheckToBattle(guideConfig->nextId)) return ShowWaiting();
  GuideManager::Instance().Next();
}

void Window_GuideDialog::OnClickSkip() {
  HOTFIX(this);
  if (!guideConfig) return;
  // Sent ahead of the battle check, so that a skip leading into a battle is reported too.
  GuideManager::SkipSendEvent(guideConfig->sn);
  if (battleCheck.CheckToBattle(guideConfig->skipId)) return ShowWaiting();
  GuideManager::Instance().Skip();
}

void Window_GuideDialog::ShowWaiting() {
  HOTFIX(this);
  nextTextGo->SetActive(false);
  nextUtGo->SetActive(true);
}

void Window_GuideDialog::SetBox(Box& box, const std::string& name, const std::string& msg) {
  HOTFIX(this, box, name, msg);
  box.root->SetActive(true);
  // The box waits at the start of its fade until SetDialogAnim plays it, at once or after the
  // speaker's slide.
  box.fade->ResetToBeginning();
  // The name is still a key to translate, while msg arrives translated with the player's name
  // filled in.
  box.name->SetText(Tr(name));
  box.msg->SetText(msg);
  RebuildLayoutNow(box.fade->GetNode());
}

void Window_GuideDialog::SetMiddleDialog(const std::string& msg, float posY) {
  HOTFIX(this, msg, posY);
  middleDialog.root->SetActive(true);
  middleDialog.fade->ResetToBeginning();
  middleDialog.root->SetPosition({middleDialog.root->Position().x, posY});
  middleDialog.msg->SetText(msg);
}

void Window_GuideDialog::SetRole() {
  HOTFIX(this);
  DestroyRole();
  const ConfGuideClient& row = *guideConfig;
  // The speaker stands across from the box.
  const Role& role = row.msgPos == kUpperLeft ? rightRole : leftRole;
  role.slide->to.x = row.rolePosX;
  role.figure->GetNode().SetScale(row.roleScale);
  // Capturing the reference is sound because it names one of the two member roles, not a local
  // copy.
  const Action loaded{roleScope, [this, &role] { OnRoleLoaded(role); }};
  if (const auto hero = ConfHero::Get(row.heroSn)) {
    role.figure->SetData(hero, loaded);
  } else if (!row.roleRes.empty()) {
    // The factor passed is the inverse of the node's scale set above: a roleScale of 0.5 passes 2,
    // and the two multiply to 1. Zero or less passes 1, which avoids dividing by zero.
    role.figure->SetMonsterRes(row.roleRes, row.roleScale > 0 ? 1 / row.roleScale : 1, loaded);
  }
  if (row.dialogAnim == 1) {
    // DestroyRole, called above, ended the scope of the previous speaker, so handlers do not pile
    // up and an old slide cannot reveal this step's text.
    role.slide->onFinished.Add(roleScope, [this] { SetDialogAnim(); });
    role.slide->ResetToBeginning();
    role.slide->PlayForward();
  } else {
    role.slide->ResetPosition(false);
    SetDialogAnim();
  }
}

// Runs when the figure asked for in SetRole is in. Clear may have emptied guideConfig meanwhile
// without ending roleScope, hence the null check before the row is read.
void Window_GuideDialog::OnRoleLoaded(const Role& role) {
  HOTFIX(this, role);
  role.figure->SetSkeletonFreeze(false);
  const auto body =
      role.figure->skeletonObj ? role.figure->skeletonObj->GetInChildren<SkeletonBody>() : nullptr;
  if (!body || !guideConfig) return;
  const std::string name = guideConfig->roleAnimation.empty() ? std::string(kDefaultAnimation)
                                                              : guideConfig->roleAnimation;
  // A figure without it keeps its own.
  if (name == lastAnimation || body->DurationOf(name) <= 0) return;
  lastAnimation = name;
  body->Play(name, true);
}

void Window_GuideDialog::SetDialogAnim() {
  HOTFIX(this);
  // The slide may end after Clear, when no step is left to reveal.
  if (!guideConfig) return;
  switch (guideConfig->msgPos) {
    case kUpperLeft: leftDialog.fade->PlayForward(); break;
    case kUpperRight: rightDialog.fade->PlayForward(); break;
    case kMiddle: middleDialog.fade->PlayForward(); break;
    default: break;
  }
}

void Window_GuideDialog::DestroyRole() {
  HOTFIX(this);
  // Ended first, so that no pending load or slide calls back for a figure being destroyed. Both
  // sides are emptied, as the previous speaker may have stood on either.
  roleScope.End();
  leftRole.figure->DestroySkeleton();
  rightRole.figure->DestroySkeleton();
}

// Tells only whether the root is still there; whether a step is being shown is IsOpen's answer.
bool Window_GuideDialog::IsAlive() const {
  HOTFIX_RETURN(this);
  return static_cast<bool>(ViewRoot());
}
