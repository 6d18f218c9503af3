/*
 * Fills and places two tips of the alliance. The titled tip is laid out before it is placed for
 * good, because its sideways limit depends on its width. The chat tip hides itself before it opens
 * the block list.
 */
#include "alliance/ui/alliance_tips.h"

#include <algorithm>

#include "engine/graphics/screen.h"
#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/tips/common_tips.h"

void AllianceTipsScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Text_Title", Text_Title);
  fields("Text_Info", Text_Info);
}

void AllianceTipsScript::InitTip(const std::string& title, const std::string& desc, Vec2 position) {
  HOTFIX(this, title, desc, position);
  Node& panel = GetNode();
  PlayTipPop(panel);
  Text_Title->SetText(title);
  Text_Info->SetText(desc);
  panel.SetWorldPosition(position);
  // The new texts change the panel's size, and SetPos needs the new size.
  RebuildLayoutNow(panel);
  SetPos(position);
}

void AllianceTipsScript::SetPos(Vec2 position) {
  HOTFIX(this, position);
  Node& panel = GetNode();
  panel.SetWorldPosition(position);
  // On a screen wider than the canvas's own width the tip may go as far as that screen's side.
  const float aside = std::max(kMostAside, ScreenSize().x / 2 - panel.Size().x / 2 - kEdgeMargin);
  Vec2 place = panel.Position();
  // For a panel 300 wide, a screen of 800 gives 400 - 150 - 16 = 234, so the limit stays 240; a
  // screen of 1000 gives 334.
  place.x = std::clamp(place.x, -aside, aside);
  panel.SetPosition(place);
}

void AllianceChatSetTipScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("blockPlayerBtn", blockPlayerBtn);
}

void AllianceChatSetTipScript::OnStart() {
  HOTFIX(this);
  blockPlayerBtn->on_click.Add(this, [] {
    TipManager::HideAllianceChatSetTip();
    WindowManager::ShowWindow(WindowType::Window_ChatBlockList);
  });
}

void AllianceChatSetTipScript::InitCommonTipUI(Vec2 position) {
  HOTFIX(this, position);
  Node& panel = GetNode();
  PlayTipPop(panel);
  panel.SetWorldPosition(position);
  RebuildLayoutNow(panel);
}
