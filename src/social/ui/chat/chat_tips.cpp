/*
 * Drives the chat's three pop-ups: the actions on one line, the chat settings and the emoji panel.
 * Each is placed by InitCommonTipUI, which rebuilds the layout before using the panel's size. The
 * first two hide themselves and then open a window, with blocking confirmed in a dialog. The emoji
 * panel builds its pages once and passes picked emoji, typed text and writing keys on as
 * notifications, without holding the typed line itself.
 */
#include "social/ui/chat/chat_tips.h"

#include <algorithm>

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "battle/raid_params.h"
#include "config/tables/conf_emoji.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/base/format.h"
#include "engine/base/service.h"
#include "engine/graphics/image.h"
#include "engine/input/event_router.h"
#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "script/hot_fix.h"
#include "social/model/chat_net_manager.h"
#include "ui/framework/game_ui_names.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/lists/page_view.h"
#include "ui/widgets/tips/common_tips.h"

namespace {

// Distance from the bottom of the screen to the lower edge of the emoji panel.
constexpr float kEmojiAboveBottom = 200;
constexpr float kReferenceHeight = 1920;

// Clears the button first, so that it ends up with exactly one action however often it is bound.
void Bind(const Ref<GameButton>& button, Component& owner, std::function<void()> action) {
  button->ClearAllListener();
  button->AddListener({&owner, [action](GameButton&) { action(); }});
}

float ScreenHeight(const Node& panel) {
  // The parent's height stands for the screen's; the reference height serves only a panel without
  // a parent.
  return panel.Parent() ? panel.Parent()->Size().y : kReferenceHeight;
}

// Keeps a pop-up whole on the screen from top to bottom, wherever its pivot is.
void KeepOnScreen(Node& panel) {
  const float height = panel.Size().y;
  const float half = ScreenHeight(panel) * 0.5F;
  // Positions count from the middle of the screen. At a screen height of 1920, a panel 400 high
  // with its pivot at 0.5 may lie between -760 and 760, so a position of 900 is brought down to
  // 760.
  const float lowest = -half + height * panel.Pivot().y;
  // A panel taller than the screen would put highest below lowest, which std::clamp does not
  // allow. Taking the larger makes both equal and keeps the lower edge on the screen: 2000 high
  // with pivot 0.5 gives 40 for both.
  const float highest = std::max(lowest, half - height * (1 - panel.Pivot().y));
  const float y = std::clamp(panel.Position().y, lowest, highest);
  panel.SetPosition({panel.Position().x, y});
}

}  // namespace

// --- A line's pop-up ---

void ChatTipScript::OnStart() {
  HOTFIX(this);
  Bind(viewBtn, *this, [this] { OnShowPlayerInfo(); });
  Bind(blockPlayerBtn, *this, [this] { OnShowBlock(); });
  Bind(reportBtn, *this, [this] { OnShowReport(); });
}

void ChatTipScript::InitCommonTipUI(Vec2 position, const msg::DPelChatMessageInfo& message) {
  HOTFIX(this, position, message);
  // A copy, so the buttons act on this message even if the row that opened the pop-up is refilled.
  mItemData = message;
  Node& panel = GetNode();
  PlayTipPop(panel);
  panel.SetWorldPosition(position);
  // KeepOnScreen reads the panel's size, so the layout has to be rebuilt before it.
  RebuildLayoutNow(panel);
  KeepOnScreen(panel);
}

void ChatTipScript::OnShowPlayerInfo() {
  HOTFIX(this);
  TipManager::HideChatTip();
  if (!mItemData) return;
  WindowManager::ShowWindow(
      WindowType::WINDOW_PLAYERINFO,
      RaidPlayerInfoParam{.targetId = static_cast<int64_t>(mItemData->uidinfo().getUid())});
}

void ChatTipScript::OnShowReport() {
  HOTFIX(this);
  TipManager::HideChatTip();
  // The message goes along as window data, which the report window picks up in its OnData.
  if (mItemData) WindowManager::ShowWindow(WindowType::Window_ChatReport, *mItemData);
}

void ChatTipScript::OnShowBlock() {
  HOTFIX(this);
  TipManager::HideChatTip();
  if (!mItemData) return;
  // Only the number is captured, because the pop-up is already hidden when the player confirms.
  // The name in the dialog is escaped, since it is merged into a translated text.
  const uint64_t uid = mItemData->uidinfo().getUid();
  WindowManager::ShowWindow(
      WindowType::Window_TwiceNotarize,
      TwiceNotarizeParam{
          .TitleID = Tr("block_player_panel_title_001"),
          .InfoID = Tr("block_player_panel_desc_001", EscapeMarkup(mItemData->uidinfo().getName())),
          .NotarizeAc = {Owner::Forever(),
                         [uid] {
                           ChatNetManager::RequestModifyBlackList(
                               static_cast<int>(BlackListChange::kAdd), uid);
                           WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
                         }},
          .NotarizeID = "block_player_panel_btn_002",
          .CancelID = "block_player_panel_btn_001"});
}

void ChatTipScript::OnAddBlock() {
  HOTFIX(this);
  if (!mItemData) return;
  ChatNetManager::RequestModifyBlackList(static_cast<int>(BlackListChange::kRemove),
                                         mItemData->uidinfo().getUid());
}

void ChatTipScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("viewBtn", viewBtn);
  fields("blockPlayerBtn", blockPlayerBtn);
  fields("reportBtn", reportBtn);
}

// --- The settings ---

void ChatSetTipScript::OnStart() {
  HOTFIX(this);
  Bind(chatRoomBtn, *this, [this] { OnShowChatRoomList(); });
  Bind(blockPlayerBtn, *this, [this] { OnShowBlockPlayerList(); });
}

void ChatSetTipScript::InitCommonTipUI(Vec2 position) {
  HOTFIX(this, position);
  Node& panel = GetNode();
  PlayTipPop(panel);
  panel.SetWorldPosition(position);
  // As in the line's pop-up, the size has to be settled before the panel is kept on the screen.
  RebuildLayoutNow(panel);
  KeepOnScreen(panel);
}

void ChatSetTipScript::OnShowChatRoomList() {
  HOTFIX(this);
  // Hidden first, so the pop-up does not stay open together with the window it leads to.
  TipManager::HideChatSetTip();
  WindowManager::ShowWindow(WindowType::Window_ChatRoomList);
}

void ChatSetTipScript::OnShowBlockPlayerList() {
  HOTFIX(this);
  TipManager::HideChatSetTip();
  WindowManager::ShowWindow(WindowType::Window_ChatBlockList);
}

void ChatSetTipScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("chatRoomBtn", chatRoomBtn);
  fields("blockPlayerBtn", blockPlayerBtn);
}

// --- The emoji ---

Ref<ChatEmojiItem> ChatEmojiItem::GetChatEmojiItem(const Ref<Node>& parent, std::string_view name) {
  HOTFIX_RETURN(nullptr, parent, name);
  const Ref<Node> page = InstantiateUI(name, parent);
  // Null when the page could not be created; BuildPages then skips that page and goes on with the
  // others.
  return page ? page->Require<ChatEmojiItem>() : nullptr;
}

void ChatEmojiItem::Init(int pageIndex) {
  HOTFIX(this, pageIndex);
  mElemItemList.clear();
  // Every child of the page counts as a slot, so the number of children decides how many emoji a
  // page holds.
  for (const Ref<Node>& slot : GetNode().Children()) {
    mElemItemList.push_back({.mRootObj = slot,
                             .image = slot->Child<Image>("Image"),
                             .button = slot->Require<GameButton>()});
  }
  const int slots = static_cast<int>(mElemItemList.size());
  for (int i = 0; i < slots; ++i) {
    // Emoji numbers start at 1 and run on across pages: with 20 slots, slot index 3 on page index
    // 1 gets 20 + 3 + 1 = 24.
    const int sn = pageIndex * slots + i + 1;
    const auto row = ConfEmoji::Get(sn);
    // The first missing number ends the page, so the table has to be numbered without gaps. The
    // slots after it keep the state they had.
    if (!row) break;
    const ChatEmojiItemElem& slot = mElemItemList[i];
    slot.mRootObj->SetActive(true);
    SetIcon(slot.image, IconType::Chat, row->imageName);
    slot.button->ClearAllListener();
    // The tap carries only the emoji's number; putting it into the text is left to whoever listens
    // for the notification.
    slot.button->AddListener(
        {this, [sn](GameButton&) { Notify(ApplicationCMD::CHAT_CLICK_EMOJI, sn); }});
  }
}

void ChatEmoji::OnStart() {
  HOTFIX(this);
  BuildPages();
}

void ChatEmoji::BuildPages() {
  HOTFIX(this);
  // Called from both OnStart and InitCommonTipUI, whichever comes first. The flag prevents a
  // second set of pages and a second page listener.
  if (built_) return;
  built_ = true;
  // Clears whatever the grid already holds, so that it ends up with only the pages made below.
  for (const Ref<Node>& child : mGridLayoutGroup->Children()) child->Destroy();
  pageView->SetPageViewNum(mPageCount);
  pageView->OnPageChanged.Add(this, [this](int page) { onHandleLoopTeam(page); });
  pageView->SetIndex();
  for (int page = 0; page < mPageCount; ++page) {
    if (const auto item =
            ChatEmojiItem::GetChatEmojiItem(mGridLayoutGroup, GameUINames::ChatEmojiItem)) {
      item->Init(page);
    }
  }
  UpdateEmojiDot(0);
}

// Ignores the position it is given, since the panel's place follows from the screen height.
// Building comes first because the steps below need the pages and the page view set up.
void ChatEmoji::InitCommonTipUI(Vec2) {
  HOTFIX(this, nullptr);
  BuildPages();
  Node& panel = GetNode();
  RebuildLayoutNow(panel);
  // Its lower edge just above the line being typed.
  const float screen = ScreenHeight(panel);
  // With a screen of 1920, a panel 600 high and a pivot of 0.5 this gives -960 + 200 + 300 = -460,
  // which puts the lower edge at -760, 200 above the bottom.
  panel.SetPosition({0, -screen * 0.5F + kEmojiAboveBottom + panel.Size().y * panel.Pivot().y});
  if (pageView->GetPageViewCount() != mPageCount) pageView->SetPageViewNum(mPageCount);
  pageView->SetIndexByOpen(0);
  UpdateEmojiDot(0);
  // With the focus here, typing reaches OnText and OnKey, which hand it on so the player can keep
  // writing while the panel is open.
  Service<EventRouter>().SetFocus(panel);
}

// A hidden panel declines text, so typing is not drawn to it once it is closed.
bool ChatEmoji::TakesText() const {
  HOTFIX_RETURN(this);
  return GetNode().IsActiveInTree();
}

void ChatEmoji::OnText(std::string_view text) {
  HOTFIX(this, text);
  // Sent as a string of its own, because the view only refers to text held elsewhere.
  NotifyImmediate(ApplicationCMD::CHAT_TYPED_AT_EMOJI, std::string(text));
}

// Only the keys that write: the back key, say, still closes the panel as it closes every tip.
void ChatEmoji::OnKey(Key key) {
  HOTFIX(this, key);
  if (key == Key::kBackspace || key == Key::kPaste) {
    NotifyImmediate(ApplicationCMD::CHAT_TYPED_AT_EMOJI, key);
  }
}

void ChatEmoji::onHandleLoopTeam(int page) {
  HOTFIX(this, page);
  UpdateEmojiDot(page);
  mPageIndex = page;
}

void ChatEmoji::UpdateEmojiDot(int index) {
  HOTFIX(this, index);
  const Ref<Node> marker = mDotsRootObj->Child("Image_Now");
  // Pages count from 0 but the dots from 1, so page 0 belongs to "Image1". Without a matching dot
  // the marker stays where it is.
  const Ref<Node> dot = mDotsRootObj->FindPath(Format("Image{0}", index + 1));
  if (dot) marker->SetPosition(dot->Position());
}

void ChatEmoji::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("mGridLayoutGroup", mGridLayoutGroup);
  fields("mDotsRootObj", mDotsRootObj);
  fields("pageView", pageView);
}
