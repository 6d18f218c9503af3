/*
 * Lets the player try on heads, backgrounds and pins, with the unsent choice held in the shared
 * ProfileDraft. OnData prepares the draft and the rows, and ShowTab then fills the one list that
 * fits the toggles' state. A tapped cell runs TryOn, which updates the preview and tells the
 * opener through param_.ac. Done slides the panel out and sends the draft if it differs from what
 * is worn; the window closes when the slide ends. TellStory and GetMore lead to other windows and
 * hand over the params for coming back here.
 */
#include "player/ui/avatar/set_head_window.h"

#include "config/tables/conf_head_photo.h"
#include "core/application_model.h"
#include "core/event_helper.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/controls/toggle.h"
#include "engine/graphics/screen.h"
#include "net/net.h"
#include "player/model/player_avatar_model.h"
#include "player/model/player_model.h"
#include "player/model/profile_draft.h"
#include "player/ui/avatar/avatar_item.h"
#include "player/ui/avatar/head_cells.h"
#include "player/ui/profile/level_info.h"
#include "protocol/player.pb.h"
#include "script/hot_fix.h"
#include "shop/params.h"
#include "ui/widgets/animation/u_tweens.h"
#include "ui/widgets/badges/red_dot.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace {

using Self = Window_SetHeadScript;

constexpr char kHeadsTab[] = "Toggle_Menu/Content/Item1";
constexpr char kBackgroundsTab[] = "Toggle_Menu/Content/Item2";
constexpr char kPinsTab[] = "Toggle_Menu/Content/Item3";
constexpr char kNormalTab[] = "Toggle_HeadSubMenu/Content/Item1";
constexpr char kSpecialTab[] = "Toggle_HeadSubMenu/Content/Item2";

// OnInit attaches a badge and a listener to each toggle in this table, and OnClose clears the same
// points, so a new tab needs a row here to get both.
constexpr std::pair<const char*, int> kTabBadges[] = {
    {kHeadsTab, RedDotType::HeadAvatars},
    {kBackgroundsTab, RedDotType::HeadBackgrounds},
    {kPinsTab, RedDotType::HeadPins},
    {kNormalTab, RedDotType::HeadNormalAvatars},
    {kSpecialTab, RedDotType::HeadSpecialAvatars},
};

// The top edge of the list of heads, with and without the sub-tabs above it.
constexpr float kTopBelowSubTabs = -292.2403F;
constexpr float kTopBelowTabs = -215.6F;
// How far above the screen's middle the panel's slide-in starts to rise, with the screen's height.
constexpr int kPanelRise = 459;

// The switch works in reverse: while it is on, the sub-tabs and the special heads are hidden.
bool HasSpecialHeads() { return !ApplicationModel::Instance().SpecialHeadSwitch(); }

// The special list shows the whole table's special heads, so whether the player may use one is
// looked up by sn among the model's rows.
bool IsUsable(const ConfHeadPhoto& head) {
  return std::ranges::any_of(
      PlayerAvatarModel::Instance().GetConfHeadPhotos(HeadPhotoType::kHead, HeadType::kSpecial),
      [&head](Ptr<const ConfHeadPhoto> usable) { return usable->sn == head.sn; });
}

void SendChoiceIfNew() {
  const ProfileDraft& draft = ProfileDraft::Instance();
  // The request is skipped when both the head and the AvatarInfo match what is worn; a change in
  // either sends both.
  if (draft.SelctSn == PlayerModel::Instance().ImageId() &&
      draft.AvatarInfo() == PlayerAvatarModel::Instance().AvatarInfo()) {
    return;
  }
  LogInfo("#dizi# onHandleClickDone {}/{}/{}/{}", draft.AvatarInfo(), draft.SelctPinSn,
          draft.SelctBgSn, draft.SelectEffectSn);
  msg::CSChangeAvatar request;
  request.setAvatarSn(draft.SelctSn);
  request.setAvatarInfo(draft.AvatarInfo());
  Net::Send(request, true);
}

}  // namespace

void Self::OnInit() {
  HOTFIX(this);
  Bind(preview_, "Rect_Head/AvatarItem");
  Bind(slide_, "Rect_Bottom/UT");
  Bind(lists_[kHeads].view, "scrollViewLoop_HeadList");
  Bind(lists_[kSpecialHeads].view, "scrollViewLoop_SpecialHeadList");
  Bind(lists_[kBackgrounds].view, "scrollViewLoop_HeadBgList");
  Bind(lists_[kPins].view, "scrollViewLoop_HeadPinList");
  for (const auto& [tab, point] : kTabBadges) {
    RedDotManager::Instance().AddPoint(point, Child(tab)->Child<RedDot>("RedDotItem"));
    On(Child<Toggle>(tab)->on_changed, [this](bool on) {
      // Changing tabs can report one toggle going off and another going on; acting on the latter
      // alone avoids filling the list twice.
      if (on) ShowTab();
    });
  }
  On(slide_->onFinished, [this] {
    // The tween finishes after sliding in as well as out, and leaving_ tells the two apart.
    if (leaving_) Close();
  });
  OnClick("GameButton_GetMore", &Self::GetMore);
  OnClick("GameButton_Done", &Self::Done);
}

void Self::OnData() {
  HOTFIX(this);
  param_ = DataOrDefault<Param>();
  ProfileDraft& draft = ProfileDraft::Instance();
  // Coming back from a head's story keeps the draft; otherwise it starts again from what the
  // player wears.
  if (!param_.keep_choice) draft.ChooseWorn();
  preview_->SetItemData({.AvatarInfo = draft.AvatarInfo(), .ImageId = draft.SelctSn});
  GatherRows();

  Node& heads = lists_[kHeads].view->GetNode();
  heads.SetOffsets(heads.OffsetMin(),
                   {heads.OffsetMax().x, HasSpecialHeads() ? kTopBelowSubTabs : kTopBelowTabs});
  // Set silently, so the toggle's handler does not also fill the page that ShowTab fills next.
  Child<Toggle>(kHeadsTab)->SetOnSilently(true);
  ShowTab();
}

void Self::OnOpen() {
  HOTFIX(this);
  ShowLevelInfo(*Child("Rect_LevelInfo"));
  leaving_ = false;
  // From below the screen, whatever its height.
  const int height = SaturateCast<int>(ScreenSize().y);
  // On a screen 1920 high this is -960 - (1920 - 459) / 2 = -1690, as both halves are whole-number
  // divisions.
  slide_->from = {0, static_cast<float>(-height / 2 - (height - kPanelRise) / 2)};
  slide_->PlayForward();
}

void Self::OnClose() {
  HOTFIX(this);
  EventHelper::Do(param_.ac2);
  for (const auto& [tab, point] : kTabBadges) RedDotManager::Instance().SetPoint(point, 0);
}

void Self::GatherRows() {
  HOTFIX(this);
  const PlayerAvatarModel& avatar = PlayerAvatarModel::Instance();
  lists_[kHeads].rows = avatar.GetConfHeadPhotos(HeadPhotoType::kHead, HeadType::kNormal);
  lists_[kBackgrounds].rows = avatar.GetConfHeadPhotos(HeadPhotoType::kBackground, 0);
  lists_[kPins].rows = avatar.GetConfHeadPhotos(HeadPhotoType::kPin, 0);
  if (!lists_[kPins].rows.empty()) lists_[kPins].rows.emplace_back();  // The choice of no pin.

  // This list is appended to, not assigned, so the rows of an earlier opening have to go first.
  lists_[kSpecialHeads].rows.clear();
  for (const ConfHeadPhoto& row : ConfHeadPhoto::array()) {
    if (row.type == HeadPhotoType::kHead && row.imageType == HeadType::kSpecial) {
      lists_[kSpecialHeads].rows.emplace_back(&row);
    }
  }
}

Self::Page Self::CurrentPage() const {
  HOTFIX_RETURN(this);
  if (Child<Toggle>(kBackgroundsTab)->IsOn()) return kBackgrounds;
  if (Child<Toggle>(kPinsTab)->IsOn()) return kPins;
  // The special toggle may be on while the sub-tabs are hidden, so it counts only when special
  // heads are available.
  return HasSpecialHeads() && Child<Toggle>(kSpecialTab)->IsOn() ? kSpecialHeads : kHeads;
}

void Self::ShowTab() {
  HOTFIX(this);
  const Page page = CurrentPage();
  const bool shows_heads = page == kHeads || page == kSpecialHeads;
  Child("Toggle_HeadSubMenu")->SetActive(shows_heads && HasSpecialHeads());
  Child("Text_Dest")->SetActive(lists_[shows_heads ? kHeads : page].rows.empty());

  const List& shown = lists_[page];
  for (const List& list : lists_) list.view->GetNode().SetActive(&list == &shown);
  // The page is captured by value, so a cell filled later still reads the list it belongs to.
  const auto fill = [this, page](int index, Ref<Node> cell) { FillCell(page, index, *cell); };
  shown.view->SetItems(static_cast<int>(shown.rows.size()), {this, fill},
                       ScrollViewLoop::Place::kKeep);
}

void Self::FillCell(Page page, int index, Node& cell) {
  HOTFIX(this, page, index, cell);
  // Null stands for no pin, which GatherRows adds to the pins list alone; the other branches below
  // dereference the row.
  const Ptr<const ConfHeadPhoto> row = lists_[page].rows.at(index);
  const Action on_chosen(this, [this, page, row] {
    const bool is_head = page == kHeads || page == kSpecialHeads;
    // No pin is tried on as sn 0. A head keeps the effect already in the draft, while a background
    // or pin passes 0.
    TryOn(row ? row->sn : 0, is_head ? ProfileDraft::Instance().SelectEffectSn : 0);
    lists_[page].view->RefreshList();
  });
  if (page == kPins) {
    cell.Require<HeadPinItemScript>()->InitUI(row, on_chosen);
  } else if (page == kSpecialHeads) {
    cell.Require<HeadSpecialItemScript>()->InitUI(*row, IsUsable(*row), on_chosen,
                                                  {this, [this, row] { TellStory(row); }});
  } else {
    cell.Require<HeadItemScript>()->InitUI(*row, on_chosen);
  }
}

void Self::TryOn(int sn, int effect) {
  HOTFIX(this, sn, effect);
  preview_->TryOn(sn, effect);
  param_.ac(sn);
}

void Self::TellStory(Ptr<const ConfHeadPhoto> head) {
  HOTFIX(this, head);
  // The params kept for this window's return set keep_choice, so OnData then leaves the draft as
  // it was.
  WindowMemoryManager::ShowWindow(Id(), Param{param_.ac, param_.ac2, /*keep_choice=*/true},
                                  WindowType::Window_SpecialHeadInfo,
                                  SpecialHeadInfoParam{head->sn, head});
}

void Self::GetMore() {
  HOTFIX(this);
  if (ApplicationModel::Instance().GetSwitch(SwitchConstants::AVATAR_SHOP_FUNC_OPEN) != "1") {
    return ShowFunctionClosed();
  }
  // The callbacks are copied into a fresh Param now, for use after the shop; keep_choice is not
  // carried over.
  const Action come_back(this, [this, param = Param{param_.ac, param_.ac2}] {
    WindowManager::ShowWindow(WindowType::Window_SetNameAndHead);
    WindowManager::ShowWindow(Id(), param);
  });
  WindowManager::ShowWindow(WindowType::Window_Shop, ShopParam{OpenShopType::Featured, come_back});
  WindowManager::ShowWindow(WindowType::Window_BuyHead);
}

void Self::Done() {
  HOTFIX(this);
  // A second tap or back press during the slide-out stops here, so the choice is not sent twice.
  if (std::exchange(leaving_, true)) return;
  slide_->PlayBackward();
  SendChoiceIfNew();
}

void Window_SetHeadScript::OnBack() {
  HOTFIX(this);
  Done();
}
