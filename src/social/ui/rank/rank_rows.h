// The rows that the ranking lists are made of: a player's place with their medals, and a line of
// a tournament's scores.
#pragma once

#include <span>

#include "assets/record_unload_assets_table.h"
#include "engine/scene/node.h"
#include "protocol/ranking.pb.h"

class GameButton;
class Image;
class Label;

enum class RankItemType { NOMAL_VIEW = 0, LOOT_VIEW = 1, BALANCE_VIEW = 2 };

// What a row shows that is not a picture.
struct MedalRankLook {
  static MedalRankLook Of(const msg::DHumanRankingInfo& row);
  // The size that every name of a list is drawn at: that of its longest, so that the rows read
  // alike.
  static float NameSizeOf(std::span<const msg::DHumanRankingInfo> rows);

  std::string badge;  // Of the place.
  float name_size = 50;
  float place_size = 80;
  float alliance_size = 40;
  bool has_alliance = false;
};

class MedalRankItem final : public Component {
 public:
  void SetItemData(const msg::DHumanRankingInfo& row, int index, RankItemType type);
  // Draws the name at the size of the others in its list, no larger than its own.
  void SetNameSize(float size);
  void Describe(Fields& fields) override;

 protected:
  void OnDisable() override;

 private:
  void OpenPlayerInfo();

  Ref<Label> mRankText;
  Ref<Label> mPlayerNameText;
  Ref<Label> mAllianceNameText;
  Ref<Label> mMedalText;
  Ref<Label> mLvText;
  Ref<Image> mItemBg;
  Ref<Image> mRankBg;
  Ref<Image> mMedalLvImg;
  Ref<Image> mPlayerIcon;
  Ref<Image> mPlayerBg;
  Ref<Image> mPlayerPin;
  Ref<Node> mRewardCup;
  Ref<Node> mRewardMedals;
  RecordUnloadAssetsTable needUnload_;
  int64_t id = 0;
  RankItemType showType = RankItemType::NOMAL_VIEW;
};

class TournamentRankItemScript final : public Component {
 public:
  void Inite(const msg::DHumanRankingInfo& row);
  void Describe(Fields& fields) override;

 private:
  Ref<Label> _textName;
  Ref<Label> _textScore;
};
