/*
 * Registers the hero list in several states, a sheet of card looks laid over it, and the window
 * for a larger hero bag. The sheet borrows the cards of the open list: it sets up the first ten
 * again with another use, and turns the next five into places for small raid cards. It therefore
 * needs a list with at least fifteen cards.
 */
#include "config/tables/conf_hero.h"
#include "heroes/ui/hero_item.h"
#include "heroes/ui/raids_hero_item.h"
#include "player/model/player_model.h"
#include "sandbox/server/units.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/ui_window.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace {

// One hero of every kind, the finest of them ascended and evolved.
void GiveEveryHero(Driver& player) {
  player.Give([](sandbox::Player& account) {
    for (const ConfHero& row : ConfHero::array()) {
      msg::DHero hero = sandbox::NewHero(row.sn);
      if (row.star == 5) {
        // Five-star heroes vary with their relation. With relation 3 the rank is one below
        // maxTitle and the grade is 3; with relation 2 the rank is maxTitle itself and the grade
        // is 2. Other heroes stay as NewHero makes them.
        hero.setRank(row.maxTitle - row.relation % 2);
        hero.setLevel(45);
        hero.setGrade(row.relation);
      }
      sandbox::Heroes::Add(account, hero);
    }
  });
}

// The looks that other windows give the cards, laid over the hero list.
void ShowCardStates(Driver& player) {
  using enum OpenHeroInfoType;
  player.Open(WindowType::WINDOW_HEROLIST);
  const Ref<Node> grid = player.Find<ScrollViewLoop>("scrollViewLoop_HeroLoopList")->Content();
  const auto cards = grid->GetAllInChildren<HeroItem_New>();
  // As the list of heroes to resolve shows them, its covers at one size.
  const HeroCardUse to_resolve{FromHeroBreakUp, true};
  HeroList heroes;
  for (int i = 0; i < 10; ++i) {
    // The heroes are gathered while the cards are set up, because the common cover scale below is
    // worked out from all ten.
    heroes.push_back(cards.at(i)->HeroData);
    cards.at(i)->IniUI(cards.at(i)->HeroData, to_resolve);
  }
  const float covers = cards.at(0)->CoverScale(heroes, to_resolve);
  // A second pass, since the scale is not known until the first one has ended.
  for (int i = 0; i < 10; ++i) cards.at(i)->FitCover(covers);
  cards.at(7)->ShowEffect(true);
  cards.at(6)->ShowBuffByValue(20);

  std::vector<Ref<RaidsHeroItemInfoScript>> small;
  for (int i = 10; i < 15; ++i) {
    Node& place = cards.at(i)->GetNode();
    // The card's own parts are switched off before the small card is asked for, so this loop
    // cannot hide anything that GetHeroItem adds to the same node.
    for (const Ref<Node>& part : place.Children()) part->SetActive(false);
    small.push_back(RaidsHeroItemInfoScript::GetHeroItem(place));
  }
  const HeroPtr hero = cards.at(1)->HeroData;
  small[0]->IniUI(hero, FromRaidsReadyToBattle, OpenHeroInfoFrom::Own);
  small[1]->IniUI(hero, FromRaids, OpenHeroInfoFrom::Own);
  small[1]->SetSelected(true);
  // The same hero with 0 health, as another player's.
  small[2]->SetHeroDataHp(hero, 0, FromAllianceWarEnemy, OpenHeroInfoFrom::Other);
  small[3]->IniUI(hero, FormEvolutionAssistant, OpenHeroInfoFrom::Other);
  // No hero at all: the look of an empty place.
  small[4]->IniUI(nullptr, FromRaids, OpenHeroInfoFrom::Own);
}

}  // namespace

void AddHeroListEntries(Gallery& gallery) {
  // Being constexpr, it can be passed by value inside the lambda below without being captured.
  constexpr int kList = WindowType::WINDOW_HEROLIST;
  gallery.Window(kList);
  gallery.Window(kList).Given(GiveEveryHero).Variant("full");
  // Each card with its element's sign, as the colour-blindness window previews it.
  gallery.Window(kList)
      .Given([](Driver& player) {
        GiveEveryHero(player);
        // Set along with the heroes, ahead of the list being shown, and on the player model rather
        // than on the account.
        PlayerModel::Instance().SetColorBlindness(true);
      })
      .Variant("colour-blind");
  gallery
      .Window(kList,
              [](Driver& player) {
                player.Open(kList, HeroListParam{OnClickHeroType::ShowTalent});
                player.Click("gameButton_SortSelect");
              })
      .Variant("sort");
  gallery.Other("hero-cards", ShowCardStates).Once();
  gallery.Window(WindowType::Window_ExtenHeroBag, [](Driver& player) {
    player.Open(WindowType::Window_ExtenHeroBag, ExtenHeroBagParam{100, 115});
  });
}
