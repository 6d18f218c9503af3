// The cells of a battle's result: the units and items won, and the resources won with a bar of
// the player's stock. The reward mail lists its attachments with the same unit and item cells.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "artifacts/model/artifact_data.h"
#include "assets/record_unload_assets_table.h"
#include "engine/animation/tween.h"
#include "engine/base/color.h"
#include "heroes/model/hero_data.h"
#include "items/model/item_data.h"
#include "items/model/req_base_data.h"
#include "troops/model/troop_data.h"

class ClipPlayer;
class GameButton;
class Image;
class Label;
class Slider;
class UTweenAlpha;
struct ConfGameResource;

// A hero, a troop or an artifact, whose picture flashes white as it appears.
class HeroOrTroopForBattleResult final : public Component {
 public:
  static Ref<HeroOrTroopForBattleResult> GetheroOrTroopForBag(const Ref<Node>& parent);

  void InitUI(HeroPtr heroData, TroopPtr troopData, bool isshoweffect);
  void InitUI(ArtifactPtr artifactData, bool isshoweffect);
  void StartAnimation();
  void StopAnimation();

  void onHandleClickHero();
  void onHandleClickTroop();
  void onHandleClickArtifact();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void initHero();
  void initTroop();
  void initArtifact();
  void Flash(const Ref<Image>& image);

  Ref<GameButton> Rect_HeroInfo;
  Ref<ClipPlayer> Animation_Hero;
  Ref<Image> Image_Bg;
  Ref<Image> Image_AvatarBg;
  Ref<Image> Image_HeroIcon;
  Ref<Image> Image_HeroIcon1;
  Ref<GameButton> Rect_TroopInfo;
  Ref<ClipPlayer> Animation_Troop;
  Ref<Image> Image_TroopIcon;
  Ref<Image> Image_TroopIcon1;
  Ref<GameButton> Rect_ArtifactInfo;
  Ref<ClipPlayer> Animation_Artifact;
  Ref<Image> Image_ArtifactBg;
  Ref<Image> Image_ArtifactIcon;
  Ref<Image> Image_ArtifactFrame;
  Ref<Image> Image_ArtifactFrameSign;
  Ref<Image> Image_ArtifactIcon1;
  Ref<UTweenAlpha> UTweenAlpha;
  Ref<Label> Text_Name;
  std::vector<Ref<Node>> Rect_Stars;

  HeroPtr HeroData;
  TroopPtr TroopData;
  ArtifactPtr m_ArtifactData;
  Tween mScoreSequence;
  RecordUnloadAssetsTable m_needUnload;
};

// A resource, an item or a part of an avatar won. The campaign's and the mine war's cells differ
// only in their template and in whether an item's stars show.
class ResultItemCell : public Component {
 public:
  void InitUI(const ReqBaseData& data, bool isshoweffect);
  void StartAnimation();
  void StopAnimation();
  void onHandleClick();
  // The item's star, 0 for anything else.
  int Star() const;

  void Describe(Fields& fields) override;

 protected:
  explicit ResultItemCell(bool shows_stars) : shows_stars_(shows_stars) {}

  RecordUnloadAssetsTable m_needUnload;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Ref<Image> Image_ItemIcon1;
  Ref<Node> Rect_Effect;
  Ref<GameButton> GameButton_Bg;
  Ref<Image> Slot;
  Ref<Image> Image_ItemIcon;
  Ref<Label> Text_Name;
  Ref<Label> Text_Nums;
  std::vector<Ref<Node>> Rect_Stars;
  Ref<ClipPlayer> Animation;
  Ref<::UTweenAlpha> UTweenAlpha;

  ItemPtr itemData;
  Ptr<const ::ConfGameResource> ConfGameResource;
  Tween mScoreSequence;
  std::optional<::ReqBaseData> ReqBaseData;
  bool shows_stars_;
};

class ItemForBattleResultScript final : public ResultItemCell {
 public:
  ItemForBattleResultScript() : ResultItemCell(true) {}
  static Ref<ItemForBattleResultScript> GetItemForBattleResult(const Ref<Node>& parent);
};

// The mine war's, whose stars stay hidden.
class ItemForMineBattleResultScript final : public ResultItemCell {
 public:
  ItemForMineBattleResultScript() : ResultItemCell(false) {}
  static Ref<ItemForMineBattleResultScript> GetItemForBattleResult(const Ref<Node>& parent);
};

// A resource of a lost battle.
class ItemForDefeatBattleResultScript final : public Component {
 public:
  static Ref<ItemForDefeatBattleResultScript> GetItemForDefeatBattleResult(const Ref<Node>& parent);

  void InitUI(const ReqBaseData& data);
  void onHandleClick();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Ref<GameButton> GameButton_Bg;
  Ref<Image> Image_ItemIcon;
  Ref<Label> Text_Name;
  Ref<Label> Text_Nums;
  std::optional<::ReqBaseData> ReqBaseData;
  RecordUnloadAssetsTable m_needUnload;
};

// What the two token cells share: the count, the bar of the stock and the tip.
class TokenCellBase : public Component {
 public:
  static constexpr int kCountSound = 2017;

  // The token's kind, read from its icon's name: "Exp", "Food", "Mineral", "Recruit", and for
  // the PvP cell "Ore"; empty for any other.
  static std::string getTokenType(const std::string& iconName, bool with_ore);

  void setSliderEffect(int value);
  void changeWhite();
  void changeGray();
  void onHandleTips();
  void showthis();

  int Amount() const { return tokennum; }
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  virtual const std::string& IconName() const = 0;
  virtual bool HasOre() const = 0;
  // The colours of the static look; `red_label` is the full marker's label.
  void PaintStatic(int num, const Ref<Label>& red_label);
  // Whether the stock is full, which greys the cell.
  bool ShowStockBar();
  void ShowCount(float value);

  Ref<Image> Image_Icon;
  Ref<Label> Text_Nums;
  Ref<Node> Rect_Full;
  Ref<Slider> Slider_Tok;
  Ref<GameButton> GameButton_Tips;
  Ref<::UTweenAlpha> ut;
  Tween mScoreSequence;
  Color grayColor{126, 126, 126, 255};
  Color whiteColor{255, 255, 255, 255};
  int tokennum = 0;
  RecordUnloadAssetsTable m_needUnload;
};

// A resource of a campaign result; experience may level the player up.
class TokenForBattleResult final : public TokenCellBase {
 public:
  static Ref<TokenForBattleResult> GetTokenItem(const Ref<Node>& parent);

  void InitUI(const std::string& iconName, int num, bool isshoweffect);
  // Counts on to a multiple of the reward, for food and iron, after an advertisement.
  void ShowAdReward();

  float AdFactor() const { return adFactor; }
  const std::string& IconName() const override { return name; }
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  bool HasOre() const override { return false; }
  void PlayLevelUpEffect(bool isshoweffect);
  void CountStep(float value);

  Ref<ClipPlayer> Animation;
  Ref<Node> Rect_Effect;
  std::string name;
  float adFactor = 2;
};

// A resource of a PvP or mine result, named, and with ore.
class TokenForPvpBattleResult final : public TokenCellBase {
 public:
  static Ref<TokenForPvpBattleResult> GetTokenItem(const Ref<Node>& parent);

  void InitUI(const std::string& iconName, int num, bool isshoweffect);

  void Describe(Fields& fields) override;

 private:
  void OnDisable() override;
  const std::string& IconName() const override { return GetNode().Name(); }
  bool HasOre() const override { return true; }

  Ref<Label> Text_Name;
};
