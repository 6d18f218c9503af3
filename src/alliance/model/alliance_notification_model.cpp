#include "alliance/model/alliance_notification_model.h"

#include <algorithm>

#include "common/common_util.h"
#include "core/language_manager.h"
#include "engine/base/format.h"
#include "engine/storage/preferences.h"
#include "player/model/player_model.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

using enum AllianceError;

struct TextKeys {
  AllianceError code;
  const char* tip = "";
  const char* dialog = "";
};

constexpr TextKeys kTexts[] = {
    {CreateError1, "alliance_join_error_tips_004"},
    {CreateError2, "alliance_name_erroe_desc_002", "alliance_name_erroe_desc_002"},
    {CreateError3, "alliance_name_erroe_desc_003", "alliance_name_erroe_desc_003"},
    {CreateError4, "alliance_description_erroe_desc_001", "alliance_description_erroe_desc_001"},
    {CreateError5, "", "alliance_setting_featured_error_001"},
    {CreateError6, "", "Function_close_text_tips"},
    {JoinError1, "", "alliance_join_message_erroe_desc_001"},
    {TitanError1, "titan_active_close_txt"},
    {TitanError2, "titan_active_open_txt"},
    {TitanError4, "alliance_kick_txt"},
    {Error1, "alliance_join_error_tips_003"},
    {Error2, "alliance_join_error_tips_002"},
    {Error3, "alliance_join_error_tips_001"},
    {Error4, "alliance_request_join_tips_003"},
    {Error5, "alliance_request_join_tips_004"},
    {Error6, "alliance_operation_error_tips_001"},
    {Error7, "without_permission_tips_001"},
    {Error8, "alliance_kick_tips_001"},
    {Error9, "alliance_promote_tips_001"},
    {Error10, "alliance_demote_tips_001"},
    {Error11, "alliance_recall_tips_001"},
    {Error12, "alliance_meaber_error_tips_001"},
    {Error13, "alliance_promote_error_tips_001"},
    {Error14, "alliance_transfer_tips_001"},
    {Error15, "alliance_accept_tips_001"},
    {Error16, "alliance_accept_error_tips_001"},
    {Error17, "alliance_reject_tips_001"},
    {Error18, "alliance_accept_error_tips_001"},
    {Error19, "alliance_application_error_001"},
    {Error20, "alliance_transfer_error_tips_001"},
    {Error21, "alliance_recall_panel_desc_003"},
    {Error22, "alliance_recall_error_tips_002"},
    {Error23, "alliance_recall_error_tips_001"},
};

TextKeys KeysOf(AllianceError code) {
  const auto* found = std::ranges::find(kTexts, code, &TextKeys::code);
  return found == std::end(kTexts) ? TextKeys{code} : *found;
}

}  // namespace

void AllianceNotificationModel::ShowErrorTip(AllianceError code) {
  TipManager::ShowErrorTip(KeysOf(code).tip);
}

void AllianceNotificationModel::ShowErrorTwiceNotarize(AllianceError code) {
  ShowNotice(Tr(KeysOf(code).dialog));
}

void AllianceNotificationModel::ShowNotice(std::string text) {
  CommonUtil::ShowAllianceTwiceNotarizeOneOK(Tr("player_info_panel_desc_005"), std::move(text),
                                             kOkKey, nullptr);
}

void AllianceNotificationModel::MarkBoardUnread() {
  for (const char* key : {"AllianceMeeage_{0}", "AllianceMeeageChat_{0}"}) {
    Service<Preferences>().SetInt(Format(key, PlayerModel::Instance().ID()), 0);
  }
}
