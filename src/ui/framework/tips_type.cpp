/*
 * Looks up where the panel of a tip slot is found and how it behaves, from one table fixed at
 * compile time. Both lookups read that table: Of goes through Find, and they differ only on a
 * miss, where Find gives null and Of throws. The rows are never changed, so a pointer or reference
 * to one holds for the whole run.
 */
#include "ui/framework/tips_type.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "ui/framework/game_ui_names.h"

namespace {

// A row without a third field is kPointing, the default in TipRow. The number does not decide the
// kind: 100 to 103 are kTopmost, yet 104 is kPointing.
constexpr TipRow kRows[] = {
    {TipsType::ItemTips, GameUINames::ItemTips},
    {TipsType::ErrorTips, GameUINames::ErrorTip, TipRow::kToast},
    {TipsType::CommonTips, GameUINames::CommonTips},
    {TipsType::SkillBigTips, GameUINames::SkillBigTips},
    {TipsType::SkillSmallTips, GameUINames::SkillTips},
    {TipsType::MonsterSkillBigTips, GameUINames::MonsterSkillBigTips},
    {TipsType::ChatSetTips, GameUINames::ChatSetTip},
    {TipsType::ChatTips, GameUINames::ChatTip},
    {TipsType::ChatEmoji, GameUINames::ChatEmoji},
    {TipsType::AllianceTips, GameUINames::AllianceTips},
    {TipsType::AllianceChatSetTips, GameUINames::AllianceChatSetTip},
    {TipsType::SummonTips, GameUINames::SummonTips},
    {TipsType::MissionBoxTips, GameUINames::MissionBoxTips},
    {TipsType::DropProbabilityTips, GameUINames::DropProbabilityTips},
    {TipsType::TalentInfoTips, GameUINames::TalentInfoTip},
    {TipsType::TalentItemTips, GameUINames::TalentItemTips},
    {TipsType::HeadItemTips, GameUINames::HeadItemTips},
    {TipsType::QuestMenuTips, GameUINames::QuestMenuTips},
    {TipsType::AllianceWarMenuTips, GameUINames::AllianceWarMenuTips},
    {TipsType::FamilyTips, GameUINames::FamilyTips},
    {TipsType::RevertEnergyTips, GameUINames::RevertEnergyTip, TipRow::kToast},
    {TipsType::UseItemTips, GameUINames::UseItemTips, TipRow::kToast},
    {TipsType::BottomAnchorTips, GameUINames::BottomAnchorTips},
    {TipsType::SystemDialog, GameUINames::SystemDialog, TipRow::kTopmost},
    {TipsType::Dialog, GameUINames::Dialog, TipRow::kTopmost},
    {TipsType::WifiTips, GameUINames::WifiTip, TipRow::kTopmost},
    {TipsType::WaitTips, GameUINames::WaitWindow, TipRow::kTopmost},
    {TipsType::BlessTips, GameUINames::BTBlessTips},
};

}  // namespace

const TipRow* TipRow::Find(int slot) {
  // The scan stops at the first match, so of two rows with the same slot the later one would never
  // be found.
  const auto* row = std::ranges::find(kRows, slot, &TipRow::slot);
  // A miss yields the end pointer, which is not null and must not be read, so it is turned into
  // null here.
  return row == std::end(kRows) ? nullptr : row;
}

const TipRow& TipRow::Of(int slot) {
  const TipRow* row = Find(slot);
  if (!row) throw std::out_of_range("No tip has slot " + std::to_string(slot));
  return *row;
}
