// The hero picker of one slot of the pick-your-own pool: the heroes that the slot offers, the one
// looked at on a card, and a confirmation that sends the choice. Closing returns to the pool.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "assets/record_unload_assets_table.h"
#include "summon/model/summon_model.h"
#include "summon/params.h"
#include "ui/framework/ui_window.h"

class GameButton;
class Image;
class Label;
class OptionalFeatureCard;
class ScrollViewLoop;

// One offered hero; a tap marks it and shows it on the window's card.
class HeroItemOptional final : public Component {
 public:
  using Click = Callback<void(const OptionalHeroData&)>;

  void InitUI(const OptionalHeroData* entry, Click action);
  void RefreshTouchShow(int id);
  int HeroId() const { return IDRemain; }
  // The offered names are drawn at one size: the scale that the longest of `heroes` needs in this
  // row's name, found once when the list is filled, and each row's name then drawn at it.
  float NameScale(std::span<const OptionalHeroData> heroes);
  void FitName(float scale);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnClickHero();
  void ShowHeroInfo();

  Ref<GameButton> GameButton_HeroInfo, GameButton_Question;
  Ref<Image> Image_AvatarBg, Image_AvatarFrame, Image_HeroIcon;
  Ref<Node> obj_TouchShow, Image_Stars;
  Ref<Label> Text_HeroName;
  OptionalHeroData HeroData;
  bool has_entry_ = false;
  Click ClickAciton;
  int IDRemain = 0;
  RecordUnloadAssetsTable m_unloadTable;
};

class Window_SummonOptionalHeros final : public UIWindow {
 public:
  using Param = SummonOptionalHerosParam;

  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnBack() override;
  void OnClose() override;

  void initHeroList();
  void UpdateHeroItemInfo(int index, HeroItemOptional& row);
  void ClickHeroItem(const OptionalHeroData& entry);
  void SelectConfirm();
  void SayPickFirst();
  void closeUI();
  // Its body comes from the script layer, which is given the button; without a body the button is
  // not shown.
  void ShowTip();
  int GetTypeIdByHeroID() const;

  Ref<GameButton> GameButton_ConFirm;
  Ref<Node> GameButton_Tip;
  Ref<ScrollViewLoop> scrollViewLoop_HeroLoopList;
  Ref<OptionalFeatureCard> featureCard;
  std::vector<OptionalHeroData> heroDatasNoMy;
  std::map<int, Ref<HeroItemOptional>> dicHeroInfo;
  std::optional<OptionalHeroData> optionalHeroRemain;
  HeroPtr heroDataRemain;
  Param param;
  int typeIDRemain = 0;
  float name_scale_ = -1;
};
