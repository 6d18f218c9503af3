/*
 * Shows the alliance's notice as a banner that can be folded, and a single chat line for the
 * strip. The banner repaints from AllianceModel when it starts, when it is enabled and on
 * ALLIANCE_UPDATE; each time it draws the notice first and then applies the fold state saved in
 * Preferences. A chat line is painted once from the message it is given.
 */
#include "alliance/ui/alliance_chat.h"

#include "alliance/model/alliance_model.h"
#include "assets/icons/icon_dictionaries.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "core/player_facts.h"
#include "engine/base/format.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/storage/preferences.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"
#include "social/model/chat_text.h"
#include "social/ui/chat/chat_rows.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/regex.h"
#include "util/text_util.h"

namespace {

// The player's id is part of the key, so players on one device fold the banner independently: id
// 42 gives "AllianceMeeage_42". The spelling is part of what is stored; changing it would forget
// every saved state.
std::string FoldedKey() { return Format("AllianceMeeage_{0}", PlayerFacts::Instance().id()); }

// Line breaks as blanks, in any case of "<br>".
std::string WithoutBreaks(std::string_view text) {
  // Static, so the pattern is built on the first call only.
  static const Regex breaks{R"((?i)<br>)"};
  return breaks.Replace(text, " ");
}

}  // namespace

void AllianceMeeage::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Root", Root);
  fields("Image_Bg", Image_Bg);
  fields("Image_Icon", Image_Icon);
  fields("Text_Notice", Text_Notice);
  fields("Rect_Content", Rect_Content);
  fields("GameButton_Content", GameButton_Content);
  fields("Rect_Folded", Rect_Folded);
  fields("GameButton_Open", GameButton_Open);
  fields("GameButton_Close", GameButton_Close);
}

void AllianceMeeage::OnStart() {
  HOTFIX(this);
  GameButton_Open->on_click.Add(this, [this] { Fold(false); });
  GameButton_Close->on_click.Add(this, [this] { Fold(true); });
  GameButton_Content->on_click.Add(
      this, [] { WindowManager::ShowWindow(WindowType::Window_AllianceNotice); });
  ::Listen(ApplicationCMD::ALLIANCE_UPDATE, Callback<void()>(this, &AllianceMeeage::SetData));
  // Paints at once instead of waiting for the first update of the alliance.
  SetData();
}

void AllianceMeeage::OnEnable() {
  HOTFIX(this);
  // An enable that comes before the fields are bound is passed over; OnStart paints then.
  if (GameButton_Open) SetData();
}

// Saves the choice along with showing it, 1 for folded and 0 for open. Without the saved value,
// the next SetData would undo the player's fold.
void AllianceMeeage::Fold(bool folded) {
  HOTFIX(this, folded);
  Rect_Content->SetActive(!folded);
  Rect_Folded->SetActive(folded);
  Service<Preferences>().SetInt(FoldedKey(), folded ? 1 : 0);
}

void AllianceMeeage::SetData() {
  HOTFIX(this);
  if (!AllianceModel::Instance().HasLeague()) return;
  // Has to come before the fold state is applied, because UpdateView opens the content of a shown
  // notice. The other way round, every alliance update would unfold the banner.
  UpdateView();
  const bool folded = Service<Preferences>().GetInt(FoldedKey()) == 1;
  Rect_Content->SetActive(!folded);
  Rect_Folded->SetActive(folded);
}

void AllianceMeeage::UpdateView() {
  HOTFIX(this);
  const AllianceInfo& info = AllianceModel::Instance().MyAllianceInfo();
  // Decides over the whole banner, folded or not. When it is false, the texts and images stay
  // unpainted, since Root is hidden.
  const bool shown = info.IsNewNotice();
  Root->SetActive(shown);
  if (!shown) return;
  Rect_Content->SetActive(true);
  Rect_Folded->SetActive(false);
  Image_Bg->SetSprite(info.IconBgSprite());
  const auto symbol = info.IconSprite();
  // Switched both ways, since the flag may gain or lose its symbol between two updates.
  Image_Icon->GetNode().SetActive(static_cast<bool>(symbol));
  if (symbol) Image_Icon->SetSprite(symbol);
  // On one line, with its emoji drawn and whatever else the leader typed as typed.
  Text_Notice->SetSprites(ChatEmojiSprites());
  // Breaks are replaced on both sides of RegexContent, so that none in its result gets through
  // either: "a<BR>b" becomes "a b".
  Text_Notice->SetText(ChatText::ShownAsWritten(
      WithoutBreaks(TextUtil::RegexContent(WithoutBreaks(info.LeagueNotice)))));
}

void AllianceChatItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("mNameText", mNameText);
  fields("Image_Icon", Image_Icon);
}

// Keeps its own copy of the message. ShowChatLineInStrip writes the line into mNameText, which
// thus holds more than its name says.
void AllianceChatItem::SetItemData(const msg::DPelChatMessageInfo& message, int) {
  HOTFIX(this, message, nullptr);
  mItemData = message;
  ShowChatLineInStrip(*mNameText, message);
  SetIcon(Image_Icon, IconType::Chat, "Ui_chat_frame_007", &need_unload_);
}
