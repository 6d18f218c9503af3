/*
 * Lists the player's artifacts as cards in a virtual list and leads on to a single artifact, the
 * team editor and the summon hub. OnData takes the artifacts from ArtifactModel in the stored
 * order, and OnLaterOpen draws them through ShowList, whose rows FillRow fills from
 * m_AllArtifactDatas. A new order or an equipment update goes the same way: m_AllArtifactDatas is
 * changed first and ShowList follows, since the rows read that list by position. ShowList also
 * discards name_scale_, which the next filled row measures again.
 */
#include "artifacts/ui/artifact_inventory_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "artifacts/model/artifact_model.h"
#include "artifacts/model/artifact_sort.h"
#include "artifacts/params.h"
#include "artifacts/ui/artifact_cards.h"
#include "assets/icons/icon_dictionaries.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/params.h"
#include "common/common_util.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "engine/controls/slider.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "hotupdate/script.h"
#include "player/model/player_model.h"
#include "protocol/artifacts.pb.h"
#include "script/hot_fix.h"
#include "summon/params.h"
#include "ui/framework/layer_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_registry.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/num_helper.h"

namespace {

constexpr char kIronSprite[] = "icon_resource_iron";
constexpr Vec2 kIronTipOffset{0, -0.7F};
constexpr int kOpenTeamsFromArtifacts = 2;

// No snapping, and rows made well before they come into view.
constexpr VirtualList::Settings kListSettings{.recycle_before = 500,
                                              .create_before = 400,
                                              .recycle_after = 500,
                                              .create_after = 400,
                                              .snap_speed = 99999};

// Each has a highlighted twin, whose name ends in "Or".
constexpr std::pair<ArtifactSortType, const char*> kSortButtons[] = {
    {ArtifactSortType::Power, "GameButton_SortByPower"},
    {ArtifactSortType::Element, "GameButton_SortByElement"},
    {ArtifactSortType::Name, "GameButton_SortByName"},
};

std::string Highlighted(std::string button) { return button.append("Or"); }

}  // namespace

void Window_ArtifactInventoryScript::OnInit() {
  HOTFIX(this);
  Bind(list_, "ScrollViewLoop_List");
  list_->SetSettings(kListSettings);
  list_->Init<ArtifactItemRow>(0, "Item", {this, &Window_ArtifactInventoryScript::FillRow});

  OnClick("Rect_Top/Rect_Token", &Window_ArtifactInventoryScript::ShowIronTip);
  CloseOnClick("Rect_Top/GameButton_Close");
  OnClick("Rect_Top/GameButton_SortSelect", &Window_ArtifactInventoryScript::ShowSortMenu);
  OnClick("Rect_Sort", [this] { Child("Rect_Sort")->SetActive(false); });
  // Both twins of a button are bound to the same order, so a tap on the highlighted one sorts
  // again by the current order and closes the menu, because ShowList hides Rect_Sort.
  for (const auto& [type, button] : kSortButtons) {
    OnClick(std::string("Rect_Sort/Rect_SortMenu/") + button, [this, type] { SortBy(type); });
    OnClick("Rect_Sort/Rect_SortMenu/" + Highlighted(button), [this, type] { SortBy(type); });
  }
  OnClick("Rect_Bottom/GameButton_Equip", &Window_ArtifactInventoryScript::OpenTeams);
  OnClick("Rect_Bottom/GameButton_GetMore", &Window_ArtifactInventoryScript::OpenSummons);
  InitData();
}

void Window_ArtifactInventoryScript::InitData() { HOTFIX(this); }

void Window_ArtifactInventoryScript::OnData() {
  HOTFIX(this);
  TakeArtifacts();
}

void Window_ArtifactInventoryScript::OnOpen() {
  HOTFIX(this);
  Listen(ApplicationCMD::REFRESH_TOKEN, &Window_ArtifactInventoryScript::ShowToken);
  // The payload is not read: the whole list is taken again from ArtifactModel and sorted, so the
  // model has to hold the new equipment by the time this runs.
  Listen<Payload>(ApplicationCMD::SCEquipmentUpdate, [this](const Payload&) {
    TakeArtifacts();
    ShowList();
  });
  SetIcon(Child<Image>("Rect_Top/Rect_Token/Image_Token"), IconType::Token, kIronSprite,
          &NeedUnload());
  Child("Rect_Sort")->SetActive(false);
  // The team editor is the script layer's, and the summon hub may be missing too.
  const bool has_teams = WindowManager::HasWindow(WindowType::Window_EditTeam);
  // binary_search works only on a sorted range, so BoundWindows() has to stay in ascending order
  // of WindowType; otherwise the summon button could stay hidden although the window exists.
  const bool has_summons = std::ranges::binary_search(BoundWindows(), WindowType::Window_Summon);
  Child("Rect_Bottom/GameButton_Equip")->SetActive(has_teams);
  Child("Rect_Bottom/GameButton_GetMore")->SetActive(has_summons);
  Child("Rect_Bottom")->SetActive(has_teams || has_summons);
}

void Window_ArtifactInventoryScript::OnLaterOpen() {
  HOTFIX(this);
  if (!LayerManager::Instance().UIAspectRatioInfo.IsEnlargeWidth) {
    list_->GetNode().SetHeight(Child("referenceObj")->Size().y);
  }
  ShowToken();
  ShowList();
  Child("Text_Null")->SetActive(m_AllArtifactDatas.empty());
}

void Window_ArtifactInventoryScript::OnClose() {
  HOTFIX(this);
  // With the row total and the list both at zero, the next ShowList that has artifacts goes
  // through SetCount instead of only refreshing.
  totalLength = 0;
  list_->SetCount(0);
}

void Window_ArtifactInventoryScript::TakeArtifacts() {
  HOTFIX(this);
  m_AllArtifactDatas = ArtifactModel::Instance().GetArtifactDatas();
  SetArtifactDatas(CommonUtil::GetArtifactSortType(kSortKey));
}

// Moves the list into SortArtifacts and takes the sorted result back. The order is also stored
// under kSortKey, where TakeArtifacts finds it the next time. Nothing is drawn here; ShowList has
// to follow.
void Window_ArtifactInventoryScript::SetArtifactDatas(ArtifactSortType type) {
  HOTFIX(this, type);
  m_AllArtifactDatas = SortArtifacts(std::move(m_AllArtifactDatas), type);
  m_ArtifactSortType = type;
  CommonUtil::SetArtifactSortType(kSortKey, type);
}

void Window_ArtifactInventoryScript::SortBy(ArtifactSortType type) {
  HOTFIX(this, type);
  SetArtifactDatas(type);
  ShowList();
}

void Window_ArtifactInventoryScript::ShowToken() {
  HOTFIX(this);
  const PlayerModel& player = PlayerModel::Instance();
  Child<Label>("Rect_Top/Rect_Token/Image_TokenBg/Text_TokenNum")
      ->SetText(player.GetTokText("Mineral"));
  // A capacity of zero cannot be divided by, so the slider is then empty; 300 of 1200 gives 0.25.
  const auto capacity = static_cast<float>(player.Max_Mineral());
  Child<Slider>("Rect_Top/Rect_Token/Image_TokenBg/Slider_Token")
      ->SetValue(capacity > 0 ? static_cast<float>(player.Mineral()) / capacity : 0);
}

void Window_ArtifactInventoryScript::ShowList() {
  HOTFIX(this);
  Child("Rect_Sort")->SetActive(false);
  name_scale_ = -1;
  // Rounds up so that a last, partly filled row counts: 11 artifacts give (11 + 5 - 1) / 5 = 3
  // rows, 10 give 2 and none gives 0.
  const int rows =
      (static_cast<int>(m_AllArtifactDatas.size()) + mItemCountPerRow - 1) / mItemCountPerRow;
  // The same number of rows needs only new contents. The list's own count is compared too, as
  // totalLength alone does not tell whether the list still holds those rows.
  if (rows == totalLength && list_->Count() == rows) return list_->Refresh();
  totalLength = rows;
  list_->SetCount(rows);
}

void Window_ArtifactInventoryScript::FillRow(ArtifactItemRow& row, int index) {
  HOTFIX(this, row, index);
  row.Init();
  for (int column = 0; column < std::ssize(row.mItemList); ++column) {
    const Ref<ArtifactItem1Script>& card = row.mItemList[column];
    // Row 2, column 1 is artifact 2 * 5 + 1 = 11, counted from zero. With 12 artifacts that is the
    // last one, and columns 2 to 4 of that row are hidden.
    const std::size_t at = static_cast<std::size_t>(index) * mItemCountPerRow + column;
    if (at >= m_AllArtifactDatas.size()) {
      card->GetNode().SetActive(false);
      continue;
    }
    // The tap handler keeps the artifact itself and not its index, so it still opens the right one
    // after the list has been sorted again.
    const ArtifactPtr artifact = m_AllArtifactDatas[at];
    // An earlier fill of the same row may have hidden this card, so it is switched on explicitly.
    card->GetNode().SetActive(true);
    card->SetData(artifact, true,
                  {card, [artifact] {
                     WindowManager::ShowWindow(
                         WindowType::Window_ArtifactInfo,
                         ArtifactInfoParam{.ArtifactInfoType = ArtifactInfoType::AIT_Two,
                                           .ArtifactData = artifact,
                                           .IsShowLock = true});
                   }});
  }
  FitNames(row);
}

// Measures at the first row filled after ShowList, over the whole list and not just the visible
// rows, so that rows scrolled into view later get the same size. If the first card has no label,
// nothing is measured and name_scale_ stays below zero for the next row to try.
void Window_ArtifactInventoryScript::FitNames(const ArtifactItemRow& row) {
  HOTFIX(this, row);
  std::vector<Ref<Label>> names;
  for (const Ref<ArtifactItem1Script>& card : row.mItemList) names.push_back(card->NameLabel());
  if (names.empty() || !names.front()) return;
  if (name_scale_ < 0) {
    std::vector<std::string> texts;
    for (const ArtifactPtr& artifact : m_AllArtifactDatas) texts.push_back(artifact->Name());
    name_scale_ = AlikeScale(*names.front(), texts);
  }
  FitLabelsAlike(names, name_scale_);
}

void Window_ArtifactInventoryScript::ShowSortMenu() {
  HOTFIX(this);
  for (const auto& [type, button] : kSortButtons) {
    Child(button)->SetActive(type != m_ArtifactSortType);
    Child(Highlighted(button))->SetActive(type == m_ArtifactSortType);
  }
  Child("Rect_Sort")->SetActive(true);
}

void Window_ArtifactInventoryScript::ShowIronTip() {
  HOTFIX(this);
  const std::string capacity = NumHelper::ToNumberString(PlayerModel::Instance().Max_Mineral());
  TipManager::ShowCommonTip(Tr("ui_tips_title_Iron"), Tr("ui_tips_content_Iron", capacity),
                            Child("Rect_Top/Rect_Token")->WorldPosition() + kIronTipOffset, 0.5F);
}

void Window_ArtifactInventoryScript::OpenTeams() {
  HOTFIX(this);
  const EditTeamParamMain param{.OpenEditTeamType = kOpenTeamsFromArtifacts,
                                .teamId = EditTeamNewModel::Instance().LastPveAttackTeamId(),
                                .isFillItem = true};
  WindowMemoryManager::ShowWindow(Id(), Data(), WindowType::Window_EditTeam, param);
}

void Window_ArtifactInventoryScript::OpenSummons() {
  HOTFIX(this);
  // The window memory reopens this window when the hub closes; the hub asks for its pools.
  const SummonHubParam hub{.IsHomeScreenEnter =
                               ScreenManager::CurrentScreen() == ScreenType::HOME_SCREEN};
  WindowMemoryManager::ShowWindow(Id(), Data(), WindowType::Window_Summon, hub);
}
