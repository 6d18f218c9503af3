// The story dialog of the guide's dialog steps: a picture over the whole screen, a speaker who may
// slide in, and the text in a box at the upper left or right, or told in the middle. A tap goes
// on; the skip button is there when the step can be skipped.
#pragma once

#include <string>

#include "assets/record_unload_assets_table.h"
#include "guide/model/guide_overlays.h"
#include "guide/ui/guide_battle_check.h"
#include "ui/framework/view_base.h"

class GameButton;
class HeroDisplayHandlePool;
class Image;
class Label;
class UTweenAlpha;
class UTweenPosition;
struct LoadAssetItem;

class Window_GuideDialog final : public ViewBase, public GuideDialogOverlay {
 public:
  explicit Window_GuideDialog(Ref<Node> obj);
  // On the guide layer.
  static std::unique_ptr<GuideDialogOverlay> Create();

  bool IsAlive() const override;
  bool IsOpen() const override { return static_cast<bool>(guideConfig); }
  void SetDialog(Ptr<const ConfGuideClient> row) override;
  void Clear() override;
  void Close() override;

  const GuideBattleCheck& BattleCheck() const { return battleCheck; }

 private:
  struct Box {
    Ref<Node> root;
    Ref<Label> name;
    Ref<Label> msg;
    Ref<UTweenAlpha> fade;
  };
  struct Role {
    Ref<UTweenPosition> slide;
    Ref<HeroDisplayHandlePool> figure;
  };

  void OnClickNext();
  void OnClickSkip();
  void ShowWaiting();
  void SetBox(Box& box, const std::string& name, const std::string& msg);
  void SetMiddleDialog(const std::string& msg, float posY);
  void SetRole();
  void OnRoleLoaded(const Role& role);
  void SetDialogAnim();
  void DestroyRole();
  void SetBackground(const std::string& atlas);
  void LoadAssetCallback(const LoadAssetItem& assetItem);

  Ref<Image> BgImage1;
  Ref<Image> BgImage2;
  Box leftDialog;
  Box rightDialog;
  Box middleDialog;
  Role leftRole;
  Role rightRole;
  Ref<Node> skipGo;
  Ref<GameButton> skipBtn;
  Ref<GameButton> nextBtn;
  Ref<Node> nextTextGo;
  Ref<Node> nextUtGo;

  std::string GuideSceneStepCommon = "UI_guide_scene_step_6";
  Ptr<const ConfGuideClient> guideConfig;
  std::string lastAnimation;
  GuideBattleCheck battleCheck;
  RecordUnloadAssetsTable _needToUnload;
  Scope roleScope;  // The slide's end and the figure's load, for the speaker shown now.
};
