// The entries that the downloaded layer calls on the client's models, tips and components, called
// as the layer calls them.

#include "alliance/model/alliance_model.h"
#include "alliance/model/alliance_titan_data.h"
#include "assets/asset_resource_manager.h"
#include "core/application_model.h"
#include "engine/animation/effect_graphic.h"
#include "engine/scene/scene.h"
#include "engine/template/template.h"
#include "hotupdate/expose.h"
#include "hotupdate/script.h"
#include "hotupdate/script_bundle.h"
#include "hotupdate/script_layer.h"
#include "summon/ui/summon_preview_cards.h"
#include "tests/support/played_game.h"
#include "troops/model/troop_model.h"
#include "troops/ui/troop_bag_card.h"
#include "troops/ui/troop_item.h"
#include "ui/framework/layer_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/layout/price_fitters.h"

namespace {

using LayerEntries = PlayedGame;

// Looks the entry up by the full dotted name that the layer writes. A name that is not registered
// makes at() throw, so a misspelled entry fails the test instead of reading as nil.
ScriptValue Call(const char* name, const ScriptValue::List& args = {}) {
  return Service<ScriptExports>().functions.at(name)(args);
}

// As `self:name(args)` in the layer.
ScriptValue CallMethod(const char* name, const Ref<Node>& self, ScriptValue::List args = {}) {
  const ScriptValue target = ToScript(self);
  // Several types may register a method under the same name, so the whole range for the name is
  // tried and the first method that accepts this node is called.
  const auto [first, last] = Service<ScriptExports>().methods.equal_range(name);
  for (auto method = first; method != last; ++method) {
    if (!method->second.applies_to(target)) continue;
    // The target goes in front of the arguments, as a colon call passes self first. That is why
    // args is taken by value.
    args.insert(args.begin(), target);
    return method->second.call(args);
  }
  // ADD_FAILURE marks the test as failed but lets it run on, with nil as the result.
  ADD_FAILURE() << "no method " << name << " for " << self->Name();
  return {};
}

// Builds what the layer would write as { name = value, ... }, with the names as string keys.
ScriptValue Fields(std::initializer_list<std::pair<const char*, ScriptValue>> fields) {
  ScriptValue::Table table;
  for (const auto& [name, value] : fields) table.Set(name, value);
  return ScriptValue::OfTable(std::move(table));
}

// The switch is stored as a closing flag, so its sense is turned round: world_boss_close "0" must
// read as true and "1" as false.
TEST_F(LayerEntries, ReadTheWorldBossSwitchAndKeepATitanFightsResult) {
  for (const auto& [value, on] : {std::pair{"0", true}, {"1", false}}) {
    ApplicationModel::Instance().SetSwitch({{"world_boss_close", value}});
    EXPECT_EQ(Call("ApplicationModel.WorldBossSwitch").IsTrue(), on) << value;
  }

  // The keys are the layer's spelling, "damge" included, and have to match letter for letter.
  // bossId arrives as TitanId and bossHp as CurTitanHp.
  Call("AllianceData.SetAllianceTitanBattleResult",
       {Fields({{"result", ToScript(true)},
                {"bossId", ToScript(3)},
                {"bossHp", ToScript(1200)},
                {"damge", ToScript(345)},
                {"topName", ToScript(std::string("Brenna"))}})});
  const AllianceTitanBattleResult& kept =
      AllianceModel::Instance().MyAllianceData().AllianceTitanData().BattleResult();
  EXPECT_EQ(kept.TitanId, 3);
  EXPECT_EQ(kept.CurTitanHp, 1200);
  EXPECT_EQ(kept.Damge, 345);
  EXPECT_EQ(kept.TopName, "Brenna");
}

TEST_F(LayerEntries, ShowAndHideTheTowerBlessTipAndTheQuestMenu) {
  Call("TipManager.Instance.ShowBTBlessTip", {ToScript(std::string("Blesses")), ToScript(Vec2())});
  // The panel is held from here on, so that the same node can be asked again after the hide:
  // hiding makes it inactive.
  const Ref<Node> bless = TipManager::Panel(TipsType::BlessTips);
  EXPECT_TRUE(bless->IsActive());
  Call("TipManager.Instance.HideBTBlessTip");
  EXPECT_FALSE(bless->IsActive());

  int chosen = 0;
  // Makes a script function that records its own number. It writes to chosen by reference, so it
  // may be called only while this test body runs.
  const auto choice = [&chosen](int which) {
    return ScriptValue(ScriptValue::Function(Owner::Forever(), [&chosen, which](const auto&) {
      chosen = which;
      return ScriptValue();
    }));
  };
  Call("TipManager.Instance.ShowQuestMenuTips",
       {ToScript(Vec2()), choice(1), choice(2), choice(3)});
  // The second button has to run the second function, which takes chosen from 0 to 2. A shifted
  // order of the functions would leave 1 or 3.
  player.Click("QuestMenuTips/GameButton2");
  EXPECT_EQ(chosen, 2);
  Call("TipManager.Instance.HideQuestMenuTips");
  EXPECT_FALSE(TipManager::Panel(TipsType::QuestMenuTips)->IsActive());
}

// The nodes hang directly under the scene's root, in no window, so the test that builds them
// destroys them itself.
Ref<Node> Build(std::string_view xml) {
  return Template::Parse(xml, "test.xml")->Instantiate(Service<Scene>().Root());
}

TEST_F(LayerEntries, FitAPriceRowAndFadeACardsLight) {
  // The icon and the price are 100 and 300 wide, 400 together, in a holder of 200. A scale of 200
  // / 400 = 0.5 would only just fit, and the check asks for less than that.
  const Ref<Node> holder = Build(R"(
    <Node name="Holder" size="200 50">
      <Node name="Row"><UILayoutResize/>
        <Node name="Image_Icon" size="100 50"/><Node name="Text_Price" size="300 50"/>
      </Node>
    </Node>)");
  const Ref<Node> row = holder->Child("Row");
  // No frame is run between this call and the check, so the new scale has to be in place when the
  // call returns.
  CallMethod("ForceRebuildLayout", row);
  EXPECT_LT(row->Scale().x, 0.5F) << "400 wide in 200";

  const Ref<Node> card = Node::Create("Card", Service<Scene>().Root());
  const Ref<EffectGraphic> light = Node::Create("Light", card)->Add<EffectGraphic>();
  card->Add<SummonCardEffect>();
  // The method is called on the card, but the alpha is read from the light on its child node: the
  // call has to reach down to it.
  CallMethod("SetAlpha_TintColor", card, {ToScript(0.25F)});
  EXPECT_FLOAT_EQ(light->Tint().a, 0.25F);
  holder->Destroy();
  card->Destroy();
}

// The bag's troop card and a troop's best block, filled from a script as the layer fills them.
TEST_F(LayerEntries, FillTheBagsTroopCardAndATroopsBestBlock) {
  BundleEntries sources = ReadScriptSources();
  // The function is global so that CallScript finds it by name. The loop does not stop at a match,
  // so the last four-star troop is the one shown. The card and the block are filled from that same
  // troop, and the card's ID goes back for the checks.
  sources["main.lua"] += R"(
    function FillTroopCards(parent, block)
      local best
      for _, troop in ipairs(TroopModel.GetAllValues()) do
        if troop:Star() == 4 then best = troop end
      end
      local card = TroopsItemForBagScript.GetTroopsItemForBag(parent)
      card:InitUI(best)
      block:Init(best:ConfTroops())
      return card:ID()
    end)";
  // The running layer is released first. The new one runs the usual sources with the function
  // added at the end of the main module.
  ScriptLayer::Instance().Release();
  ScriptLayer::Instance().Start(std::move(sources));

  const Ref<Node> layer = LayerManager::GetLayerContainer(LayerType::TipLayer);
  const Ref<Node> block = InstantiateUI("TroopsItemForBagItem/TroopPropertyRect", layer);
  const int64_t id = CallScript("FillTroopCards", layer, block).Integer();
  const TroopPtr shown = TroopModel::Instance().GetDataByKey(static_cast<int>(id));
  // An assertion, not an expectation, because the lines below read through the pointer.
  ASSERT_TRUE(shown) << id;
  EXPECT_EQ(shown->Star, 4);
  EXPECT_EQ(player.TextOf("TroopsItemForBag/Text_Level"), fmt::format("Lv {}", shown->Level));
  // Four-star troops have six bonuses at their best, and no penetration.
  EXPECT_TRUE(player.Sees("TroopPropertyRect/Rect_Buff6"));
  EXPECT_FALSE(player.Sees("TroopPropertyRect/Rect_Buff7"));
}

// The barracks card, made and filled by the layer with its choices one by one: a card chosen for a
// team runs the layer's action with its troop.
TEST_F(LayerEntries, MakeAndFillATroopCardThatRunsTheLayersAction) {
  BundleEntries sources = ReadScriptSources();
  // Both functions share the local tapped: the callback given to the card writes it and Tapped
  // reads it. It stays 0 until the card is clicked.
  sources["main.lua"] += R"(
    local tapped = 0
    function MakeTroopCard(parent, type)
      local troop = TroopModel.GetAllValues()[1]
      local card = TroopsItem_New.GetTroopsItem(parent, "Window_EditTeam/TroopsItem_New")
      card:InitUI(troop, type, true, 99, 0, function(chosen) tapped = chosen:ID() end, 1, true,
                  false)
      return troop:ID()
    end
    function Tapped() return tapped end)";
  ScriptLayer::Instance().Release();
  ScriptLayer::Instance().Start(std::move(sources));

  const Ref<Node> layer = LayerManager::GetLayerContainer(LayerType::TipLayer);
  // The script knows the kinds of card only as numbers, so the enum crosses as an integer.
  constexpr int kFromEditTeam = static_cast<int>(OpenTroopItemType::FromEditTeam);
  const int64_t id = CallScript("MakeTroopCard", layer, kFromEditTeam).Integer();
  // Zero is also what Tapped returns before a click, so the troop's ID must differ from it for the
  // last comparison to prove that the action ran.
  ASSERT_NE(id, 0);
  const TroopPtr troop = TroopModel::Instance().GetDataByKey(static_cast<int>(id));
  EXPECT_EQ(player.TextOf("TroopsItem_New/Text_Level"), fmt::format("Lv {}", troop->Level));
  player.Click("TroopsItem_New/GameButton_Bg");
  EXPECT_EQ(CallScript("Tapped").Integer(), id);

  // A kind of card that does not exist is refused, and makes nothing happen.
  AllowErrors();
  // 42 is passed as the card's type. The call ends before the script reaches its return of the
  // troop's ID, hence nil.
  EXPECT_TRUE(CallScript("MakeTroopCard", layer, 42).IsNil());
}

}  // namespace
