// The mine war's ranking: the players who collected the most ore, and the player's own place.
#pragma once

#include "assets/record_unload_assets_table.h"
#include "engine/scene/component.h"
#include "protocol/messages_fwd.h"
#include "ui/framework/ui_window.h"

class AvatarItem;
class Image;
class Label;
class VirtualList;

class MineRankItem final : public Component {
 public:
  // By the length of the name in 16-bit units.
  static float NameSize(std::string_view name);
  static float AllianceSize(std::string_view name);
  static float RankSize(int ranking);

  void SetItemData(const msg::DRankingInfo& itemData, int index);

  void Describe(Fields& fields) override;

  int64_t id = 0;

 private:
  void OnStart() override;
  void OnDisable() override;

  RecordUnloadAssetsTable need_unload_;
  Ref<Label> mRankText;
  Ref<Label> mPlayerNameText;
  Ref<Label> mAllianceNameText;
  Ref<Label> mMedalText;
  Ref<Image> mItemBg;
  Ref<Image> mRankBg;
  Ref<AvatarItem> avatarItem;
};

class Window_MineRank final : public UIWindow {
 public:
  bool IsFullScreen() const override { return true; }
  // The back key goes where the close button goes.
  bool IsAutoClose() const override { return false; }

 private:
  void OnBack() override;
  void Leave();
  void OnInit() override;
  void OnOpen() override;
  void ShowRanking();

  Ref<VirtualList> list_;
};
