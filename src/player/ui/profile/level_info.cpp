/*
 * Fills a level block with the player's level, the experience still missing and the progress
 * towards the next level.
 */
#include "player/ui/profile/level_info.h"

#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/numeric.h"
#include "engine/controls/slider.h"
#include "engine/text/label.h"
#include "player/model/player_model.h"

void ShowLevelInfo(Node& block) {
  const PlayerModel& player = PlayerModel::Instance();
  // A maximum of 0 gives an empty bar instead of a division by zero; 50 of 200 gives 0.25.
  const float share = player.MaxExp() > 0
                          ? static_cast<float>(player.Exp()) / static_cast<float>(player.MaxExp())
                          : 0;
  block.Child<Slider>("Slider_SliderExp")->SetValue(share);
  block.Child<Label>("Text_Exp")->SetText(ShownPercent(SaturateCast<int>(share * 100), 0));
  // Subtracting in 64 bits keeps the difference from overflowing int.
  block.Child<Label>("Text_NeedExp")
      ->SetText(Tr("player_profile_panel_desc_002", int64_t{player.MaxExp()} - player.Exp()));
  block.Child<Label>("Text_Level")->SetText(Tr("player_profile_panel_desc_001", player.Level()));
}
