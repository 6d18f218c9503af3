/*
 * Stages pictures of the windows in which a hero gains levels, evolves or grows after a
 * breakthrough. The Give functions put heroes and goods into the sandbox account, the finders then
 * pick the wanted hero out of the client's HeroModel, and the Open functions hand that hero to a
 * window. A finder returns null when its hero isn't held, so an entry's Given step has to match
 * the finder its steps use. Result windows get a before and an after made here by copying the
 * hero's message, with no growth asked of the server.
 */
#include "config/tables/conf_hero.h"
#include "heroes/model/hero_model.h"
#include "heroes/params.h"
#include "protocol/hero_growth.pb.h"
#include "protocol/heroes.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/units.h"
#include "tools/gallery/gallery.h"

namespace {

using enum OpenHeroInfoType;

constexpr int kLevelUp = WindowType::WINDOW_HEROLEVELUP;
constexpr int kQueen = 5101;
constexpr int kTempest = 5311;
constexpr int kBreakMaterial = 2202;
constexpr int kLevelUpItem = 4101;
// The same number as kLevelUpItem without a clash: this one goes to NewHero as a hero, the other
// to Goods::Item as an item.
constexpr int kEvolver = 4101;
constexpr int kEvolveDust = 2101;
constexpr int kEvolveSpirit = 2102;
// Until the level and the bar have counted up to what the picked cards give.
constexpr double kFeedSettled = 3;

// The new player's heroes, and a few more to feed to her.
void GiveMaterials(Driver& player) {
  player.Give([](sandbox::Player& account) {
    for (const int sn : {3190, 3290, 2101, 2201, 3101, 1690, 4201}) {
      sandbox::Heroes::Add(account, sandbox::NewHero(sn));
    }
  });
}

// Returns the first held hero with her number, or null if there is none. It reads the model at the
// time of the call, so it belongs inside an entry's steps and not in its registration.
HeroPtr Queen() {
  for (const HeroPtr& hero : HeroModel::Instance().GetAllValues()) {
    if (hero->ConfHero->sn == kQueen) return hero;
  }
  return nullptr;
}

void OpenLevelUp(Driver& player) {
  player.Open(kLevelUp, HeroGrowthParam{Queen(), FromHeroLevelUp});
}

// The last cards that can be seen, which are whole.
void PickLastVisible(Driver& player, int count) {
  // Walks the cards from the back and skips those that can't be clicked. With ten cards of which
  // the last two are out of reach, a count of 3 picks the eighth, seventh and sixth. If fewer can
  // be clicked, it picks fewer and reports nothing.
  int picked = 0;
  const auto cards = player.Find("scrollViewLoop_HeroLoopList/Content")->Children();
  for (const Ref<Node>& card : std::views::reverse(cards)) {
    if (picked < count && player.CanClick(card)) {
      player.Click(card);
      ++picked;
    }
  }
}

// The queen as she would be after some training.
HeroPtr Trained(const HeroPtr& hero, int levels, int exp, int skill_levels) {
  // Works on a copy, because the result window compares this hero with the one in the model, which
  // must keep its old values. Levels and skill levels are added to what the hero has, but exp
  // replaces the old value.
  msg::DHero grown = *hero->Dhero;
  grown.setLevel(grown.getLevel() + levels);
  grown.setExp(exp);
  grown.setSkillLevel(grown.getSkillLevel() + skill_levels);
  return HeroData::From(grown);
}

GalleryEntry::Steps ShowResult(int levels, int exp, int skill_levels) {
  // Captures the numbers by value, since the steps run after this function has returned. The queen
  // is looked up once, so both halves of the comparison come from the same hero.
  return [=](Driver& player) {
    const HeroPtr queen = Queen();
    player.Open(WindowType::Window_HeroLevelUpResult,
                HeroLevelResultParam{queen, Trained(queen, levels, exp, skill_levels)});
  };
}

}  // namespace

// A hero that has broken through, with what feeding her costs.
void GiveBrokenThrough(Driver& player) {
  // The heroes added here serve as the cards that the "picked" picture feeds to her.
  GiveMaterials(player);
  player.Give([](sandbox::Player& account) {
    msg::DHero hero = sandbox::NewHero(kTempest);
    hero.setRank(4);
    hero.setLevel(60);
    hero.setExp(800);
    hero.setSkillLevel(6);
    hero.setBreakCount(1);
    hero.setBreakHeroLevel(2);
    hero.setPassiveSkillLv(2);
    sandbox::Heroes::Add(account, hero);
    account.Grant({sandbox::Goods::Item(kBreakMaterial, 3)});
  });
}

HeroPtr Tempest() {
  for (const HeroPtr& hero : HeroModel::Instance().GetAllValues()) {
    // The number alone could match a copy that hasn't broken through; the break count that
    // GiveBrokenThrough sets to 1 singles out the right one.
    if (hero->ConfHero->sn == kTempest && hero->Dhero->getBreakCount() > 0) return hero;
  }
  return nullptr;
}

void OpenBreakLevelUp(Driver& player) {
  player.Open(WindowType::Window_HeroBreakLevelUp,
              HeroGrowthParam{Tempest(), FromHeroBreakLevelUp});
}

// A four-star hero ready to evolve, with copies of it and what evolving costs.
void GiveEvolvable(Driver& player) {
  player.Give([](sandbox::Player& account) {
    msg::DHero hero = sandbox::NewHero(kEvolver);
    hero.setRank(3);
    hero.setLevel(40);
    sandbox::Heroes::Add(account, hero);
    // Two more of the same hero, left as NewHero makes them. They share the number of the one
    // above, so Evolver has to look at the rank as well.
    sandbox::Heroes::Add(account, sandbox::NewHero(kEvolver), 2);
    account.Grant({sandbox::Goods::Item(kEvolveDust, 10), sandbox::Goods::Item(kEvolveSpirit, 1)});
  });
}

HeroPtr Evolver() {
  for (const HeroPtr& hero : HeroModel::Instance().GetAllValues()) {
    // Rank 3 is what GiveEvolvable sets, so the two must change together, or the finder returns
    // null.
    if (hero->ConfHero->sn == kEvolver && hero->Dhero->getRank() == 3) return hero;
  }
  return nullptr;
}

void OpenEvolution(Driver& player) {
  player.Open(WindowType::WINDOW_HEROEVOLUTION, HeroGrowthParam{Evolver(), FromHeroLevelUp});
}

void AddEvolutionEntries(Gallery& gallery) {
  constexpr int kEvolution = WindowType::WINDOW_HEROEVOLUTION;
  gallery.Window(kEvolution, OpenEvolution).Given(GiveEvolvable);
  gallery
      .Window(kEvolution,
              [](Driver& player) {
                OpenEvolution(player);
                player.Click("GameButton_Use");
              })
      .Given(GiveEvolvable)
      .Variant("spirit");
  gallery
      .Window(WindowType::WINDOW_HEROEVOLUTIONRESULT,
              [](Driver& player) {
                const HeroPtr hero = Evolver();
                // The window's parameter carries the reply alone, which knows just the hero after
                // evolving. The hero as it was is left in the model before the window opens.
                HeroModel::Instance().m_RemainOldHeroData = hero;
                auto reply = std::make_shared<msg::SCHeroGrowUp>();
                reply->setResult(true);
                // The reply is made by hand from a copy with the grade one higher, so the
                // remembered hero keeps its old grade and the two differ.
                msg::DHero grown = *hero->Dhero;
                grown.setGrade(grown.getGrade() + 1);
                reply->setHero(grown);
                reply->setHeadPhotoSn(0);
                player.Open(WindowType::WINDOW_HEROEVOLUTIONRESULT,
                            HeroEvolutionResultParam{reply});
              })
      .Given(GiveEvolvable);
}

void AddHeroGrowthEntries(Gallery& gallery) {
  AddEvolutionEntries(gallery);
  constexpr int kUseItem = WindowType::Window_LevelUpUseItem;
  gallery.Window(kUseItem, [](Driver& player) { player.Open(kUseItem, HeroParam{Queen()}); })
      .Given([](Driver& player) {
        player.Give([](sandbox::Player& account) {
          account.Grant({sandbox::Goods::Item(kLevelUpItem, 3)});
        });
      });
  gallery.Window(kUseItem, [](Driver& player) { player.Open(kUseItem, HeroParam{Queen()}); })
      .Given([](Driver& player) {
        player.Give([](sandbox::Player& account) {
          // Charges exactly the number held, so the account ends with none however many it had:
          // with 3 held, 3 are taken.
          account.Charge({sandbox::Goods::Item(kLevelUpItem,
                                               account.Count(sandbox::Kind::kItem, kLevelUpItem))});
        });
      })
      .Variant("empty");
  gallery.Window(WindowType::Window_HeroAnimation, [](Driver& player) {
    HeroAnimationParam show{.HeroData = Queen(),
                            .ReqBaseDatas = {ReqBaseData(kLevelUpItem, 1, IconType::Item)},
                            .OpenHeroAnimationType = OpenHeroAnimationType::HeroLevelUpByItem};
    player.Open(WindowType::Window_HeroAnimation, std::move(show));
    // Gives the animation time to get going before the picture is taken.
    player.Wait(1.3F);
  });
  constexpr int kByItem = WindowType::Window_HeroLevelUpByItem;
  gallery
      .Window(kByItem,
              [](Driver& player) {
                player.Open(kByItem,
                            HeroLevelUpByItemParam{.HeroData = Queen(), .UseItemId = kLevelUpItem});
              })
      .Given([](Driver& player) {
        player.Give([](sandbox::Player& account) {
          account.Grant({sandbox::Goods::Item(kLevelUpItem, 3)});
        });
      });
  constexpr int kBreakLevelUp = WindowType::Window_HeroBreakLevelUp;
  gallery.Window(kBreakLevelUp, OpenBreakLevelUp).Given(GiveBrokenThrough);
  gallery
      .Window(kBreakLevelUp,
              [](Driver& player) {
                OpenBreakLevelUp(player);
                // The clicks return before the counting is over, hence the ShotAfter below.
                PickLastVisible(player, 2);
              })
      .Given(GiveBrokenThrough)
      .ShotAfter(kFeedSettled)
      .Variant("picked");
  gallery
      .Window(WindowType::Window_HeroBreakLevelUpResult,
              [](Driver& player) {
                const HeroPtr tempest = Tempest();
                // Starting from GiveBrokenThrough's values, the break level goes from 2 to 3 and
                // the passive skill from 2 to 3, while the experience is set from 800 to 300.
                msg::DHero grown = *tempest->Dhero;
                grown.setBreakHeroLevel(grown.getBreakHeroLevel() + 1);
                grown.setPassiveSkillLv(grown.getPassiveSkillLv() + 1);
                grown.setExp(300);
                player.Open(WindowType::Window_HeroBreakLevelUpResult,
                            HeroLevelResultParam{tempest, HeroData::From(grown)});
              })
      .Given(GiveBrokenThrough);
  constexpr int kLevelUpResult = WindowType::Window_HeroLevelUpResult;
  // Two levels and one skill level gained, with the experience at 120. The "no-level" picture
  // below keeps both levels and changes the experience alone, to 700.
  gallery.Window(kLevelUpResult, ShowResult(2, 120, 1));
  gallery.Window(kLevelUpResult, ShowResult(0, 700, 0)).Variant("no-level");
  gallery.Window(kLevelUp, OpenLevelUp).Given(GiveMaterials);
  gallery
      .Window(kLevelUp,
              [](Driver& player) {
                OpenLevelUp(player);
                PickLastVisible(player, 3);
              })
      .Given(GiveMaterials)
      .ShotAfter(kFeedSettled)
      .Variant("picked");
}
