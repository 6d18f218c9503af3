#include "player/ui/profile/level_up_window.h"

#include "alliance/model/alliance_model.h"
#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_human.h"
#include "config/tables/conf_item.h"
#include "core/event_helper.h"
#include "core/language_manager.h"
#include "core/sound_manager.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "home/model/watchtower_model.h"
#include "player/model/player_model.h"
#include "ui/widgets/animation/u_tweens.h"
#include "util/engine_util.h"
#include "util/text_util.h"

namespace {

using Self = Window_PlayerLevelUpScript;

constexpr int kFanfare = 2024;
constexpr float kSecondsBetweenPops = 0.25F;
constexpr char kRisenColour[] = "#ADFF31";

struct Rise {
  const char* row;
  int before;
  int now;
};

}  // namespace

void Self::OnInit() { OnClick("GameButton_Next", &Self::Continue); }

void Self::OnData() {
  SoundManager::Instance().PlaySound(kFanfare);
  const int level = PlayerModel::Instance().Level();
  const Ptr<const ConfHuman> before = ConfHuman::Get(level - 1);
  Child<Label>("Text_Level")->SetText(Tr("player_level_up_dexc_001", level));
  ShowRises(*before, *ConfHuman::Get(level));
  ShowGifts(*before);
  Child("Image_Allianceboss")->SetActive(AllianceModel::Instance().HasLeague());
  Child("Image_Pvp")->SetActive(WatchtowerModel::Instance().WatchtowerValid());
}

void Self::OnClose() {
  // TODO(shop): CustomizedGiftPackageMessageQueue's CheckMessageQueue
  Dispose();
}

void Self::ShowRises(const ConfHuman& before, const ConfHuman& now) {
  const int roster = PlayerModel::Instance().MaxHeroBagNum();  // With what was bought.
  const Rise rises[] = {
      {"Rect_WorldEnergy", before.pveEnergy, now.pveEnergy},
      {"Rect_HeroBag", roster - (now.Maxherocap - before.Maxherocap), roster},
      {"Rect_TeamCost", before.teamCost, now.teamCost},
  };
  float delay = 0;
  for (const Rise& rise : rises) {
    const Ref<Node> row = Child(rise.row);
    row->SetActive(rise.now > rise.before);
    if (!row->IsActive()) continue;
    row->Child<Label>("Text_Old")->SetText(std::to_string(rise.before));
    row->Child<Label>("Text_New")->SetText(std::to_string(rise.now));
    delay += kSecondsBetweenPops;
    Pop(row->Child("Text_New"), delay);
  }
}

void Self::Pop(const Ref<Node>& value, float delay) {
  for (const Ref<UTweenScale>& tween : value->GetAllInChildren<UTweenScale>()) {
    tween->m_delay = delay + tween->extraDelay;
  }
  const Ref<Label> label = value->Require<Label>();
  label->SetTint(kWhite);
  EngineUtil::SetTimeOut(
      delay, Handle([label] { label->SetTint(TextUtil::GetColorFromHtml(kRisenColour)); }));
}

void Self::ShowGifts(const ConfHuman& before) {
  Child<Label>("Rect_Award1/Text_Nums")->SetText(fmt::format("x {}", before.sendGem));
  Child<Label>("Rect_Award2/Text_Nums")->SetText(fmt::format("x {}", before.sendTokenNum));
  SetIcon(Child<Image>("Rect_Award2/Image_Icon"), IconType::Item,
          ConfItem::Get(before.sendTokenId)->icon, &NeedUnload());
}

void Self::Continue() {
  const Action next = DataOrDefault<Param>().DoNext;
  Close();
  EventHelper::Do(next);
}
