/*
 * Registers the talent window, its reset and its tips. Each entry first gives the account a queen
 * of its own, trained or untrained, and its steps then open the tree for the newest queen in the
 * hero model. The tips of single nodes all come from one trained queen, and which tip appears
 * depends on the node tapped.
 */
#include "config/tables/conf_hero.h"
#include "heroes/model/hero_model.h"
#include "heroes/params.h"
#include "heroes/ui/talent/talent_tree.h"
#include "protocol/heroes.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/units.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/tip_manager.h"

namespace {

// Queen Pyrelle is a mage, whose tree is tree 4.
constexpr int kQueen = 5101;
constexpr int kClassItem = 3004;

void GiveTrainedQueen(Driver& player) {
  player.Give([](sandbox::Player& account) {
    msg::DHero hero = sandbox::NewHero(kQueen);
    hero.setRank(3);
    hero.setLevel(12);
    hero.setSkillLevel(3);
    // The tip entries below rest on this set: 4021 is in it and is the learned one, while 4041 and
    // 4022 are not and stand for learnable and locked. Changing the nodes here changes what those
    // entries show.
    for (const int node : {4010, 4021, 4030}) hero.addTalents(node);
    // Node 4030 goes into both lists, the learned talents and the orb talents.
    hero.addOrbTalents(4030);
    sandbox::Heroes::Add(account, hero);
    account.Grant({sandbox::Goods::Item(kClassItem, 30), sandbox::Goods::Item(4106, 12),
                   sandbox::Goods::Food(80000), sandbox::Goods::Iron(60000)});
  });
}

// Same rank and level as the trained queen, but with no talents and no goods granted.
void GiveUntrainedQueen(Driver& player) {
  player.Give([](sandbox::Player& account) {
    msg::DHero hero = sandbox::NewHero(kQueen);
    hero.setRank(3);
    hero.setLevel(12);
    sandbox::Heroes::Add(account, hero);
  });
}

// The one given here, which is the newest.
HeroPtr Queen() {
  HeroPtr newest;
  for (const HeroPtr& hero : HeroModel::Instance().GetAllValues()) {
    if (hero->ConfHero->sn == kQueen && (!newest || hero->ID > newest->ID)) newest = hero;
  }
  return newest;
}

// A tip of the showing before would catch the taps of this one.
void OpenTalents(Driver& player) {
  TipManager::HideTalentInfoTip();
  TipManager::HideTalentItemTip();
  player.Open(WindowType::Window_Talent, TalentParam{Queen()});
}

// Taps the node of that id in the open tree.
GalleryEntry::Steps TapNode(int id) {
  return [id](Driver& player) {
    OpenTalents(player);
    for (const Ref<Node>& node : player.Find("ItemContainer")->Children()) {
      const auto item = node->Get<TalentItem>();
      // Children without a TalentItem are skipped, and the first match ends the search. If no node
      // has the id, nothing is tapped and the tree just stays open.
      if (item && item->TalentGridId() == id) return player.Click(node->Child("GameButton"));
    }
  };
}

}  // namespace

void AddHeroTalentsEntries(Gallery& gallery) {
  gallery.Window(WindowType::Window_Talent, OpenTalents).Given(GiveTrainedQueen);
  gallery
      .Window(WindowType::Window_TalentReset,
              [](Driver& player) {
                OpenTalents(player);
                player.Click("Rect_Info/GameButton_Reset");
              })
      .Given(GiveTrainedQueen);
  // The same tap as for the reset window, but on a queen without talents, and so registered under
  // a name of its own instead of that window's.
  gallery
      .Other("talent-reset-nothing-learned",
             [](Driver& player) {
               OpenTalents(player);
               player.Click("Rect_Info/GameButton_Reset");
             })
      .Given(GiveUntrainedQueen);
  gallery.Other("talent-tip-learnable", TapNode(4041)).Given(GiveTrainedQueen);
  gallery.Other("talent-tip-locked", TapNode(4022)).Given(GiveTrainedQueen);
  gallery.Other("talent-tip-learned", TapNode(4021)).Given(GiveTrainedQueen);
  gallery
      .Other("talent-items-tip",
             [](Driver& player) {
               OpenTalents(player);
               player.Click("Rect_Info/GameButton_TalentItem");
             })
      .Given(GiveTrainedQueen);
}
