/*
 * Shows the mine war's ranking and the player's own place in it. Opening the window starts
 * listening for the ranking, requests it, and meanwhile draws what RankModel already holds; the
 * same ShowRanking runs again when the list is announced. The virtual list fills its rows from
 * RankModel by index, so the window keeps no copy of the ranking. Each row remembers the id of the
 * player it shows, both to mark the player's own row and to open the player info on a tap.
 */
#include "mines/ui/mine_rank_window.h"

#include "assets/icons/icon_dictionaries.h"
#include "battle/raid_params.h"
#include "common/icon_util.h"
#include "common/rank_place_text.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "core/player_facts.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "mines/model/mine_battle_model.h"
#include "player/ui/avatar/avatar_item.h"
#include "protocol/mines.pb.h"
#include "protocol/ranking.pb.h"
#include "script/hot_fix.h"
#include "social/model/rank_net_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/rendering/ui_color.h"
#include "util/num_helper.h"
#include "util/text_util.h"
#include "util/utf16.h"

namespace {

constexpr int kShortName = 14;
constexpr int kMiddleName = 20;

// Places 1 to 3 index the podium frames from zero, so place 1 takes the first. Any other value, 0
// and negatives included, gets the common frame, which also keeps the index within the array.
const char* FrameOf(int ranking) {
  static constexpr const char* kPodium[] = {"Ui_rank_frame_003", "Ui_rank_frame_004",
                                            "Ui_rank_frame_005"};
  return ranking >= 1 && ranking <= 3 ? kPodium[ranking - 1] : "Ui_rank_frame_002";
}

// Place 99 is drawn at size 80 and place 100 at 60, so that three digits take less room.
constexpr int kSmallRanksBelow = 100;
// How far the name is raised to make room for the alliance below it.
constexpr float kNameAboveAlliance = 16;

}  // namespace

// Both limits belong to the larger size: 14 units give 50, 15 to 20 give 40, and 21 or more give
// 30.
float MineRankItem::NameSize(std::string_view name) {
  HOTFIX_RETURN(nullptr, name);
  const int length = Utf16Length(name);
  return length <= kShortName ? 50.0F : length <= kMiddleName ? 40.0F : 30.0F;
}

// The same length limits as for the player's name, with smaller sizes: 14 units give 40, 20 give
// 35 and 21 give 30.
float MineRankItem::AllianceSize(std::string_view name) {
  HOTFIX_RETURN(nullptr, name);
  const int length = Utf16Length(name);
  return length <= kShortName ? 40.0F : length <= kMiddleName ? 35.0F : 30.0F;
}

float MineRankItem::RankSize(int ranking) {
  HOTFIX_RETURN(nullptr, ranking);
  return ranking < kSmallRanksBelow ? 80.0F : 60.0F;
}

// Ties the child nodes to the fields by name. SetItemData uses these fields without a check, so a
// renamed node in the row has to be renamed here too.
void MineRankItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Text_Rank", mRankText);
  fields("Text_Name", mPlayerNameText);
  fields("Text_Alliance", mAllianceNameText);
  fields("Text_Score", mMedalText);
  fields("Image_Bg", mItemBg);
  fields("Image_RankBg", mRankBg);
  fields("AvatarItem", avatarItem);
}

void MineRankItem::OnStart() {
  HOTFIX(this);
  // Added once in the row's life. The id is read at the tap, so the listener stays right when the
  // row is filled with another player.
  GetNode().Child<GameButton>("Image_Bg")->AddListener({this, [this](GameButton&) {
                                                          WindowManager::ShowWindow(
                                                              WindowType::WINDOW_PLAYERINFO,
                                                              RaidPlayerInfoParam{.targetId = id});
                                                        }});
}

void MineRankItem::SetItemData(const msg::DRankingInfo& itemData, int index) {
  HOTFIX(this, itemData, index);
  id = itemData.getId();
  avatarItem->SetItemData({.AvatarInfo = itemData.getAvatarInfo(),
                           .ImageId = itemData.getIcon(),
                           .MedalLevel = IconUtil::CalculateMedalLv(itemData.getScore()),
                           .PlayerLevel = itemData.getLevel()});
  SetIcon(mRankBg, IconType::Public, FrameOf(itemData.getRanking()), &need_unload_);
  RankPlaceText::Apply(*mRankText, itemData.getRanking());
  // Size and text are set after the place style is applied, so these values are the ones that
  // remain.
  mRankText->SetFontSize(RankSize(itemData.getRanking()));
  mRankText->SetText(NumHelper::WholeNumber(itemData.getRanking()));

  // The player's own row gets other colours and another background. Both cases set every tint,
  // because a row that showed the player may later show someone else.
  const bool mine = id == PlayerFacts::Instance().id();
  mPlayerNameText->SetTint(mine ? UIColor::yellow1 : UIColor::white1);
  mMedalText->SetTint(mine ? UIColor::yellow1 : UIColor::white1);
  mAllianceNameText->SetTint(mine ? UIColor::green1 : UIColor::blue1);
  SetIcon(mItemBg, IconType::Public, mine ? "Ui_rank_frame_001" : "Ui_raids_frame_019",
          &need_unload_);
  // Colour tags and a leading mark are left out here as in the mine's other windows, never shown,
  // and the name is sized by what is shown of it.
  const std::string shown =
      MineBattleModel::PlainName(TextUtil::FilterFontSizeTag(itemData.getName(), true));
  mPlayerNameText->SetFontSize(NameSize(shown));
  // Escaped only after the size is chosen, so characters added by the escaping do not count
  // towards the length.
  mPlayerNameText->SetText(EscapeMarkup(shown));
  const std::string& league = itemData.getLeagueName();
  mAllianceNameText->SetText(EscapeMarkup(TextUtil::FilterFontSizeTag(league, true)));
  mAllianceNameText->GetNode().SetActive(!league.empty());
  if (!league.empty()) mAllianceNameText->SetFontSize(AllianceSize(league));
  Node& name = mPlayerNameText->GetNode();
  // Only the height changes: 16 with an alliance below the name, 0 without one, so that a lone
  // name sits level.
  name.SetLocalPosition({name.LocalPosition().x, league.empty() ? 0 : kNameAboveAlliance});
  mMedalText->SetText(NumHelper::ToNumberString(itemData.getScore()));
}

void Window_MineRank::OnInit() {
  HOTFIX(this);
  Bind(list_, "ScrollView_Rank");
  list_->Init<MineRankItem>(0, "MineRankItem",
                            {this, [](MineRankItem& row, int index) {
                               // The ranking is looked up for each row, so a newly arrived one is
                               // used without setting up the list again. Without a ranking the row
                               // is left alone.
                               const auto& ranking = RankModel::Instance().mineRanking;
                               if (ranking)
                                 row.SetItemData(ranking->getRankings().at(index), index);
                             }});
  OnClick("GameButton_Close", &Window_MineRank::Leave);
}

// Back to the window that opened it, when one is remembered.
void Window_MineRank::Leave() {
  HOTFIX(this);
  WindowMemoryManager::HideWindow(WindowType::Window_MineRank);
}

void Window_MineRank::OnOpen() {
  HOTFIX(this);
  // The listener is in place before the request goes out, so the answer cannot come unheard.
  Listen(ApplicationCMD::RANK_MINE_LIST, &Window_MineRank::ShowRanking);
  RankNetManager::RequestMineRankData();
  ShowRanking();
}

void Window_MineRank::ShowRanking() {
  HOTFIX(this);
  const auto& ranking = RankModel::Instance().mineRanking;
  const int rows = ranking ? static_cast<int>(ranking->getRankings().size()) : 0;
  list_->SetCount(rows, false);
  // A new ranking can have as many rows as the last one, so setting the count is not enough and
  // the rows are refreshed as well.
  list_->Refresh();
  Child("Text_Empty")->SetActive(rows == 0);
  // Without a ranking the place counts as 0, and any place below 1 is told as having none.
  const int mine = ranking ? ranking->getMyrank() : 0;
  Child<Label>("Text_MyRank")
      ->SetText(mine > 0 ? Tr("UI_Windows_Minewar_rank_mine", mine)
                         : Tr("UI_Windows_Minewar_rank_none"));
  // This number comes from RankModel itself, so it is shown even while there is no ranking.
  Child<Label>("Text_Collected")
      ->SetText(Tr("UI_Windows_Minewar_rank_collected", RankModel::Instance().mineCollectNumber));
}

void MineRankItem::OnDisable() {
  HOTFIX(this);
  need_unload_.UnloadAll();
}

// The back key takes the same way out as the close button, through Leave.
void Window_MineRank::OnBack() {
  HOTFIX(this);
  Leave();
}
