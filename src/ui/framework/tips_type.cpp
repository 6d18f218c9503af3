#include "ui/framework/tips_type.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

constexpr TipRow kRows[] = {
    {TipsType::ItemTips, "Tips/ItemTips"},
    {TipsType::ErrorTips, "Window_DriftMessage/Window_DriftMessage", TipRow::kToast},
    {TipsType::CommonTips, "Tips/CommonTips"},
    {TipsType::SkillBigTips, "Tips/SkillBigTips"},
    {TipsType::SkillSmallTips, "Tips/SkillTips"},
    {TipsType::MonsterSkillBigTips, "Tips/MonsterSkillBigTips"},
    {TipsType::ChatSetTips, "Tips/ChatSetTip"},
    {TipsType::ChatTips, "Tips/ChatTips"},
    {TipsType::ChatEmoji, "Tips/ChatEmoji"},
    {TipsType::AllianceTips, "Tips/AllianceTips"},
    {TipsType::AllianceChatSetTips, "Tips/AllianceChatSetTip"},
    {TipsType::SummonTips, "Tips/SummonTips"},
    {TipsType::MissionBoxTips, "Tips/MissionBoxTips"},
    {TipsType::DropProbabilityTips, "Tips/DropProbabilityTips"},
    {TipsType::TalentInfoTips, "Tips/TalentInfoTips"},
    {TipsType::TalentItemTips, "Tips/TalentItemTips"},
    {TipsType::HeadItemTips, "Tips/HeadItemTips"},
    {TipsType::QuestMenuTips, "Tips/QuestMenuTips"},
    {TipsType::AllianceWarMenuTips, "Tips/AllianceWarMenuTips"},
    {TipsType::FamilyTips, "Tips/FamilyTips"},
    {TipsType::RevertEnergyTips, "Window_DriftMessage/Window_DriftImageMessage", TipRow::kToast},
    {TipsType::UseItemTips, "Window_DriftMessage/Window_DriftItemMessage", TipRow::kToast},
    {TipsType::BottomAnchorTips, "Tips/BottomAnchorTips"},
    {TipsType::SystemDialog, "Window_SystemDialog/Window_SystemDialog", TipRow::kTopmost},
    {TipsType::Dialog, "Window_Dialog/Window_Dialog", TipRow::kTopmost},
    {TipsType::WifiTips, "Window_Net/Window_WifiTip", TipRow::kTopmost},
    {TipsType::WaitTips, "Window_Net/Window_Wait", TipRow::kTopmost},
    {TipsType::BlessTips, "Tips/BTBlessTips"},
};

}  // namespace

const TipRow& TipRow::Of(int slot) {
  const auto* row = std::ranges::find(kRows, slot, &TipRow::slot);
  if (row == std::end(kRows)) throw std::out_of_range("No tip has slot " + std::to_string(slot));
  return *row;
}
