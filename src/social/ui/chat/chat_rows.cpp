/*
 * Fills the rows of the chat lists from received messages: players' lines, the notice that opens
 * the rules, the alliance's system lines and the shortened latest line. Rows that show a message
 * keep a copy of it, which later taps and ShowText read, so SetItemData has to come first. Shared
 * helpers supply the writer's name, the emoji sprites and the age, so that the different rows
 * agree. The taller rows set their text first, then rebuild the layout, and only then take their
 * height from the text.
 */
#include "social/ui/chat/chat_rows.h"

#include <string>
#include <utility>

#include "assets/icons/icon_dictionaries.h"
#include "common/icon_util.h"
#include "common/notice_texts.h"
#include "config/tables/conf_alliance_rank.h"
#include "config/tables/conf_emoji.h"
#include "core/language_manager.h"
#include "core/player_facts.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/graphics/image.h"
#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "engine/scene/routine.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "player/model/player_model.h"
#include "player/ui/avatar/avatar_item.h"
#include "script/hot_fix.h"
#include "social/model/chat_text.h"
#include "social/model/new_chat_model.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/rendering/ui_color.h"
#include "util/text_util.h"
#include "util/time_helper.h"
#include "util/utf16.h"

namespace {

constexpr unsigned kPlayerLine = 0;
constexpr unsigned kSystemLine = 2;
// Vertical position of the writer's name when the alliance text is shown as well; kNameAlone is
// the one used without it.
constexpr float kNameWithAlliance = 12.5F;
constexpr float kNameAlone = -4.5F;
// The line's pop-up hangs from the line's upper right corner, this far in: beside the line and
// its writer's name, over the line's age.
constexpr Vec2 kTipInset{20, 16};

// The alliance's system lines are JSON; one that is broken shows nothing.
std::string SystemText(const std::string& content, bool br) {
  // The text is built while a row is being filled, so an exception let through would break off
  // that filling.
  try {
    return NoticeTexts::CreateAllianceChatSysMsg(content, br);
  } catch (const std::exception& error) {
    LogInfo("a broken system line: {}", error.what());
    return {};
  }
}

void SetHeight(Node& node, float height) { node.SetSize({node.Size().x, height}); }

// A line carries the name its writer had then; the player's own name is known as it is now.
std::string WriterName(const msg::DPelChatMessageInfo& message) {
  // The sender's uid and the player's own id are compared by value, whatever their integer types.
  // If the own name is still empty, the name in the message is used.
  if (std::cmp_equal(message.uidinfo().getUid(), PlayerFacts::Instance().id())) {
    if (std::string name = PlayerModel::Instance().Name(); !name.empty()) return name;
  }
  return message.uidinfo().getName();
}

}  // namespace

std::vector<std::shared_ptr<Sprite>> ChatEmojiSprites() {
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (const ConfEmoji& row : ConfEmoji::array()) {
    // Emoji without a sprite are left out, so a position in the result need not match the row's
    // position in the table.
    if (auto sprite = Icons().GetIconSprite1(IconType::Chat, row.imageName)) {
      sprites.push_back(std::move(sprite));
    }
  }
  return sprites;
}

void ShowChatLineInStrip(Label& label, const msg::DPelChatMessageInfo& message) {
  label.SetRich(true);
  // Whatever is not a player's line is treated as a system line, and its content goes through the
  // system text builder.
  if (message.getContentType() != kPlayerLine) {
    label.SetText(Tr("chat_system_title_001", SystemText(message.getContent(), false)));
    return;
  }
  std::string line = message.getContent();
  // The strip has one line, so breaks become spaces: "a<br>b" turns into "a b". Each spelling is
  // listed because the replacement is for one exact string at a time.
  for (const char* br : {"<br>", "<BR>", "<Br>", "<bR>"}) line = ReplaceAll(line, br, " ");
  label.SetSprites(ChatEmojiSprites());
  // The size tags are filtered before escaping; once escaped, they would no longer be tags that
  // the filter can find.
  label.SetText(Tr("chat_player_title_001",
                   EscapeMarkup(TextUtil::FilterFontSizeTag(WriterName(message))),
                   ChatText::ForDisplay(line)));
}

std::string ChatLineAge(const msg::DPelChatMessageInfo& message) {
  return TimeHelper::GetDateText3(
      TimeHelper::JavaLongTimeToDateTime(static_cast<int64_t>(message.getReceivedTime())));
}

// --- A player's line ---

void ChatListItem::OnStart() {
  HOTFIX(this);
  // Added once here and not in SetItemData, so refilling the row does not pile up listeners. The
  // handler reads the stored message at the time of the tap.
  showBtn->AddListener({this, [this](GameButton&) { ShowChatTip(); }});
}

void ChatListItem::SetItemData(const msg::DPelChatMessageInfo& message, int index, int chatType) {
  HOTFIX(this, message, index, chatType);
  mItemDataIndex = index;
  mItemData = message;
  mNameText->SetTint(UIColor::blue1);
  mAllianceText->SetTint(UIColor::gray);
  mTimeText->SetTint(UIColor::gray);
  if (const auto sender = message.getUidInfo()) {
    // Names come from other players: never mark-up.
    mNameText->SetRich(false);
    mAllianceText->SetRich(false);
    mNameText->SetText(WriterName(message));
    // A line carries the level its writer had then; the player's own level is known as it is now,
    // so that the player shows one name and one level beside all their lines.
    const bool own = std::cmp_equal(sender->getUid(), PlayerFacts::Instance().id());
    avatarItem->SetItemData(
        {.AvatarInfo = sender->getAvatarInfo(),
         .ImageId = sender->getImageId(),
         .MedalLevel = IconUtil::CalculateMedalLv(sender->getMedal()),
         .PlayerLevel = own ? PlayerFacts::Instance().level() : sender->getLevel()});
    // Members of one alliance would all show the same alliance name, so the alliance chat shows
    // each writer's rank instead.
    if (chatType == ChatType::ALLIANCECHAT) {
      if (const auto rank = ConfAllianceRank::Get(sender->getLeagueRank())) {
        mAllianceText->SetText(Tr(rank->name));
      }
    } else {
      mAllianceText->SetText(TextUtil::FilterFontSizeTag(sender->getLeagueName(), true));
    }
    // Judged by the label after either branch, so a missing rank name and a missing alliance name
    // are handled alike: the label is hidden and the name moves to its lone position.
    const bool has_alliance = !mAllianceText->Text().empty();
    mAllianceText->GetNode().SetActive(has_alliance);
    Node& name = mNameText->GetNode();
    name.SetPosition({name.Position().x, has_alliance ? kNameWithAlliance : kNameAlone});
  }
  mTimeText->SetText(ChatLineAge(message));
  mContentText->SetSprites(ChatEmojiSprites());
  mContentText->SetText(ChatText::ForDisplay(message.getContent()));

  // The text's preferred height depends on its width, so the layout has to be settled before the
  // heights are read. A text 60 high gives a bubble of 190 and a row of 230.
  RebuildLayoutNow(GetNode());
  SetHeight(*content, mContentText->PreferredHeight() + 130);
  SetHeight(GetNode(), content->Size().y + 40);
}

void ChatListItem::ShowChatTip() {
  HOTFIX(this);
  if (std::cmp_equal(mItemData.uidinfo().getUid(), PlayerFacts::Instance().id())) return;
  const Rect line = GetNode().CanvasRect();
  // The corner is in canvas units and the tip wants world units. A corner at (500, 300) becomes
  // (480, 284) by the inset and is then divided by the scale.
  TipManager::ShowChatTip(
      Vec2{line.max.x - kTipInset.x, line.max.y - kTipInset.y} / kCanvasUnitsPerWorldUnit,
      mItemData);
}

// Points the row at another message of the shared room list without redrawing it. An index outside
// the list changes nothing.
void ChatListItem::OnStarClicked(int index) {
  HOTFIX(this, index);
  const auto& lines = NewChatModel::Instance().chatRoomMessageInfoList;
  if (index >= 0 && index < std::ssize(lines)) mItemData = lines.at(index);
}

void ChatListItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("mNameText", mNameText);
  fields("mAllianceText", mAllianceText);
  fields("mTimeText", mTimeText);
  fields("mContentText", mContentText);
  fields("avatarItem", avatarItem);
  fields("showBtn", showBtn);
  fields("content", content);
}

// --- The notice ---

void ChatListNoticeItem::SetItemData() {
  HOTFIX(this);
  // This row adds its listener on each filling, unlike ChatListItem, so the earlier one has to go
  // first.
  showBtn->ClearAllListener();
  showBtn->AddListener({this, [this](GameButton&) { ShowChatTip(); }});
}

void ChatListNoticeItem::ShowChatTip() {
  HOTFIX(this);
  WindowManager::ShowWindow(WindowType::Window_ChatRule);
}

void ChatListNoticeItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("mNameText", mNameText);
  fields("showBtn", showBtn);
}

// --- A system line of the alliance ---

void ChatListItemSystem::SetItemData(const msg::DPelChatMessageInfo& message) {
  HOTFIX(this, message);
  mItemData = message;
  mTimeText->SetTint(UIColor::gray);
  mTimeText->SetText(ChatLineAge(message));
  if (message.getContentType() == kSystemLine) {
    mParams.clear();
    mContentText->SetText(SystemText(message.getContent(), true));
  } else {
    // A message of any other type keeps its row and its time but shows no text.
    mContentText->SetText("");
  }
  RebuildLayoutNow(GetNode());
  // The inner box comes first because the row's height is taken from it: a text 50 high gives 110
  // for the box and 150 for the row.
  SetHeight(*mRectTrans, mContentText->PreferredHeight() + 60);
  SetHeight(GetNode(), mRectTrans->Size().y + 40);
}

void ChatListItemSystem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("mTimeText", mTimeText);
  fields("mContentText", mContentText);
  fields("mRectTrans", mRectTrans);
}

// --- The latest lines ---

void ChatListItemMain::SetItemData(const msg::DPelChatMessageInfo& message, int index,
                                   bool allianceWar) {
  HOTFIX(this, message, index, allianceWar);
  mItemData = message;
  ShowChatLineInStrip(*mNameText, message);
  const int room = NewChatModel::Instance().roomType;
  // An alliance war line gets the alliance frame whatever room the model holds. For room types not
  // named here, the icon stays as it is.
  if (allianceWar || room == ChatType::ALLIANCECHAT) {
    SetIcon(icon, IconType::Chat, "Ui_chat_frame_007");
  } else if (room == ChatType::ROOMCHAT) {
    SetIcon(icon, IconType::Chat, "Ui_chat_frame_006");
  }
}

// Waits briefly, then cuts the text to the longest beginning that still fits on one line with
// "..." after it. The text is read after the wait, so a row refilled in the meantime is measured
// with its new content.
Routine ChatListItemMain::ShowText() {
  constexpr int kRoomToSpare = 5;
  co_await Seconds(0.1F);
  const std::string text = mNameText->Text();
  // Lengths are in UTF-16 units. A name of 6 units gives 8, so a text under 13 units is never cut,
  // however it wraps.
  const int name_length = Utf16Length(WriterName(mItemData)) + 2;
  const float width = mNameText->GetNode().Size().x;
  // Measures the height of one line by setting "." for a moment and then restoring the text. A
  // label with no height gives 0, and nothing is cut.
  const float one_line = mNameText->PreferredSize(width).y > 0 ? [&] {
    mNameText->SetText(".");
    const float height = mNameText->PreferredSize(width).y;
    mNameText->SetText(text);
    return height;
  }()
                                                               : 0;
  // Each trial leaves its text in the label, so the final text has to be set again after the
  // search.
  const auto fits = [&](int units) {
    mNameText->SetText(Utf16Prefix(text, units) + "...");
    return mNameText->PreferredSize(width).y <= one_line;
  };
  if (Utf16Length(text) >= name_length + kRoomToSpare &&
      mNameText->PreferredSize(width).y > one_line) {
    LogInfo("type-------{}", 1);
    int low = 0;
    int high = Utf16Length(text);
    // Binary search in which the answer stays between low and high. If 12 of 20 units fit, it
    // tries 10, 15, 12 and 13 and ends at 12. Rounding the middle up is needed: rounded down, low
    // 3 and high 4 would try 3 forever.
    while (low < high) {
      const int middle = (low + high + 1) / 2;
      if (fits(middle)) {
        low = middle;
      } else {
        high = middle - 1;
      }
    }
    mNameText->SetText(Utf16Prefix(text, low) + "...");
  }
  // Reached whether or not the text was cut, so a label made transparent beforehand appears only
  // with its final text.
  mNameText->SetAlpha(1);
  icon->SetTint(kWhite);
}

void ChatListItemMain::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("mNameText", mNameText);
  fields("icon", icon);
}
