// The profile, the name and the avatar, as a player meets them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "assets/icons/icon_dictionaries.h"
#include "campaign/model/level_info.h"
#include "config/csv.h"
#include "config/tables/conf_human.h"
#include "config/tables/conf_human_attribute.h"
#include "config/tables/conf_level_info.h"
#include "core/language_manager.h"
#include "engine/controls/edit_box.h"
#include "engine/graphics/image.h"
#include "home/model/building_types.h"
#include "items/model/item_model.h"
#include "net/net.h"
#include "player/model/player_avatar_model.h"
#include "player/model/player_model.h"
#include "player/model/profile_records.h"
#include "player/params.h"
#include "protocol/buildings.pb.h"
#include "protocol/common.pb.h"
#include "protocol/items.pb.h"
#include "protocol/player.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/alliance.h"
#include "sandbox/server/rules/home.h"
#include "sandbox/server/sandbox.h"
#include "tests/support/played_game.h"
#include "ui/widgets/animation/u_tweens.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

using sandbox::Goods;
using W = WindowType;

PlayerModel& Me() { return PlayerModel::Instance(); }

class Profile : public PlayedGame {
 protected:
  void TypeName(const std::string& name) {
    if (!player.IsOpen(W::Window_SetNameAndHead)) player.Click("GameButton_Profile");
    player.Click("GameButton_EditName");
    player.Type("InputField_Name", name);
  }

  void OpenAvatars() {
    if (!player.IsOpen(W::Window_SetNameAndHead)) player.Click("GameButton_Profile");
    player.Click("GameButton_Change");
    player.Wait(0.5);
  }

  void Finish() {
    player.Click("GameButton_Done");
    player.WaitUntil([&] { return !player.IsOpen(W::Window_SetHead); });
  }

  template <class Request>
  std::size_t Sent() {
    return player.Server().Requests<Request>().size();
  }
};

// The avatar panel rises from below the screen: from the screen's height, not its own.
TEST_F(Profile, TheAvatarPanelRisesFromBelowTheScreen) {
  OpenAvatars();
  const auto slide = player.Find<UTweenPosition>("Window_SetHead/Rect_Bottom/UT");
  EXPECT_EQ(slide->from, Vec2(0, -1920 / 2 - (1920 - 459) / 2));
  EXPECT_EQ(slide->GetNode().LocalPosition(), slide->to);
}

TEST_F(Profile, ShowsTheLevelAndTheRecords) {
  player.Give([](sandbox::Player& account) { account.Human().setExp(Me().MaxExp() * 3 / 8); });
  player.Click("GameButton_Profile");
  EXPECT_EQ(player.TextOf("Rect_LevelInfo/Text_Level"), "Level 20");
  EXPECT_EQ(player.TextOf("Text_Exp"), "37%");
  EXPECT_TRUE(player.TextOf("Rect_Record1/Text_Info").starts_with("Chapter "));
  EXPECT_EQ(player.TextOf("Rect_Record4/Text_Info"), "-");
  EXPECT_NE(player.TextOf("Rect_Record5/Text_Info"), "-");
  EXPECT_EQ(player.TextOf("Rect_Record6/Text_Info"), "5");
  EXPECT_GT(std::stoi(player.TextOf("Rect_Record7/Text_Info")), 0);
  EXPECT_FALSE(player.Sees("Rect_Record17"));
}

TEST_F(Profile, LaterSeasonsShowOnceTheyAreOpen) {
  constexpr int kLastLevelOfSeasonOne = 10206;
  CampaignStanding campaign;
  campaign.seasons[1] = {.level_id = kLastLevelOfSeasonOne};
  campaign.seasons[3] = {.chapter = 2, .level_index = 4, .level_id = 0, .hard_levels = 7};
  auto records = ProfileRecords(campaign);
  EXPECT_FALSE(records.contains(17));
  EXPECT_EQ(records.at(19), "Chapter 2, Stage 4");
  EXPECT_EQ(records.at(20), fmt::format("7/{}", ConfHumanAttribute::Get(20)->p1));
  EXPECT_FALSE(records.contains(21));

  ++campaign.seasons[1].level_id;
  EXPECT_EQ(ProfileRecords(campaign).at(17), "-");
}

// A later season counts its hard and legend stages out of as many as its map has.
TEST_F(Profile, ALaterSeasonsStagesCountOutOfAllThatItsMapHas) {
  const auto stages = [](int season, LevelMode mode) {
    return std::ranges::count_if(ConfLevelInfo::array(), [&](const ConfLevelInfo& level) {
      return level.isFormal == season && level.difficult == static_cast<int>(mode);
    });
  };
  constexpr struct {
    int season, hard, legend;
  } kRecords[] = {{2, 18, 24}, {3, 20, 25}, {4, 22, 26}, {5, 28, 29}};
  for (const auto& season : kRecords) {
    EXPECT_EQ(ConfHumanAttribute::Get(season.hard)->p1, stages(season.season, LevelMode::Hard))
        << season.season;
    EXPECT_EQ(ConfHumanAttribute::Get(season.legend)->p1, stages(season.season, LevelMode::Legend))
        << season.season;
  }
  // As the profile shows it, once the first map is done.
  CampaignStanding campaign;
  campaign.seasons[1] = {.level_id = ConfHumanAttribute::Get(17)->display + 1};
  campaign.seasons[2] = {.chapter = 15, .level_index = 1};
  EXPECT_EQ(ProfileRecords(campaign).at(18), fmt::format("0/{}", stages(2, LevelMode::Hard)));
}

// A count of stages won names the map it counts, as that map's progress record is named, and
// says that it counts wins: "Campaign: hard stages won" beside "Season 2: hard stages won".
TEST(ProfileRecordNames, EachStageCountNamesItsMapAndWhatItCounts) {
  std::map<std::string, std::vector<std::string>> texts;
  for (const CsvRow& row : ReadCsvFile("content/text/profile.csv").rows) {
    texts[row.cells[0]] = {row.cells[1], row.cells[2]};
  }
  constexpr struct {
    int map, count;
  } kCounts[] = {{1, 2},   {1, 3},   {1, 23},  {17, 18}, {17, 24}, {19, 20},
                 {19, 25}, {21, 22}, {21, 26}, {27, 28}, {27, 29}};
  const std::string_view kWon[] = {" won", "gewonnene "};
  for (const auto& [map, count] : kCounts) {
    for (const size_t language : {0, 1}) {
      const std::string& name = texts.at(fmt::format("profile_record_{}", map)).at(language);
      const std::string& counted = texts.at(fmt::format("profile_record_{}", count)).at(language);
      EXPECT_TRUE(counted.starts_with(name + ": ")) << counted;
      EXPECT_NE(counted.find(kWon[language]), std::string::npos) << counted;
    }
  }
}

TEST_F(Profile, TheFirstRenameIsFreeAndTheSecondCostsGems) {
  const int64_t gems = Me().Gem();
  TypeName("  Alwin ");
  player.Click("GameButton_Notarize");
  EXPECT_EQ(player.TextOf("Image_NameBg/Text_Name"), "Alwin");
  EXPECT_EQ(Me().Gem(), gems);

  TypeName("Berit Eishand");
  EXPECT_FALSE(player.Sees("GameButton_Notarize"));
  player.Click("GameButton_TokNotarize");
  // The question names the new name, in quotes and not to be broken between its words, and the
  // price.
  EXPECT_EQ(player.TextOf("Window_TwiceTokenConfirm/Image_Bg/Text_Info"),
            "Change your name to \u201cBerit\u00a0Eishand\u201d for 100 gems?");
  player.Click("Window_TwiceTokenConfirm/GameButton_Confirm");
  EXPECT_EQ(player.TextOf("Image_NameBg/Text_Name"), "Berit Eishand");
  EXPECT_EQ(Me().Gem(), gems - 100);

  player.Give([](sandbox::Player& account) { account.Human().setDiamond(99); });
  TypeName("Cyrus");
  player.Click("GameButton_TokNotarize");
  EXPECT_TRUE(player.SeesText(Tr("UI_Window_TwiceNotarize_13")));
  EXPECT_EQ(Sent<msg::CSChangeName>(), 2u);
}

// The name's field takes the keyboard as the window opens, each time as the first: after a rename
// and after a cancel alike.
TEST_F(Profile, TheRenameFieldTakesTypingAtOnceEveryTimeItOpens) {
  player.Give([](sandbox::Player& account) { account.Human().setFreeCnTimes(3); });
  player.Click("GameButton_Profile");
  for (const char* name : {"Alwin", "Berit", "Cyrus", "Dagny"}) {
    SCOPED_TRACE(name);
    player.Click("GameButton_EditName");
    player.TypeWithoutClicking(name);
    EXPECT_EQ(player.Find<EditBox>("InputField_Name")->Text(), name);
    if (std::string_view(name) == "Cyrus") {
      player.Click("GameButton_Cancel");
      player.Wait(1.5);
      continue;
    }
    player.Click("GameButton_Notarize");
    EXPECT_EQ(player.TextOf("Image_NameBg/Text_Name"), name);
  }
}

// The server takes what the name's field lets through: 16 units, or 17 when the last is worth 2.
TEST_F(Profile, TheServerTakesANameAsTheFieldCountsIt) {
  const auto rename = [&](const char* name) {
    msg::CSChangeName request;
    request.setName(name);
    Net::Send(request, true);
    return player.WaitFor<msg::SCChangeName>().getResult();
  };
  EXPECT_FALSE(rename("Jürgen der Größten"));  // 18
  EXPECT_FALSE(rename("Jürgen der Große龙"));
  EXPECT_FALSE(rename("Eighteen letters!!"));
  EXPECT_FALSE(rename("龙龙龙龙龙龙龙龙龙"));  // 9 characters, 18 units
  EXPECT_TRUE(rename("Jürgen der Groß龙"));
  EXPECT_EQ(Me().Name(), "Jürgen der Groß龙");
}

TEST_F(Profile, ABadNameIsRefusedEvenWhenEmojiHideIt) {
  const std::pair<const char*, const char*> kCases[] = {
      {"Al", "invalit_name_error_desc_003"},
      {"An idiot", "invalit_name_error_desc_001"},
      {"id😀iot", "invalit_name_error_desc_001"},
      {"😀😀✂", "invalit_name_error_desc_003"},
  };
  for (const auto& [name, fault] : kCases) {
    SCOPED_TRACE(name);
    TypeName(name);
    // A name that would be refused greys the button; a tap still says why.
    EXPECT_FALSE(player.Find<GameButton>("GameButton_Notarize")->IsButtonEnable);
    player.Click("GameButton_Notarize");
    EXPECT_TRUE(player.SeesText(Tr(fault)));
    player.Click("text=OK");
    EXPECT_EQ(player.Find<EditBox>("InputField_Name")->Text(), name);
    player.Click("GameButton_Cancel");
  }
  EXPECT_EQ(Sent<msg::CSChangeName>(), 0u);
}

// A grey rename button says why it is grey, in the player's language, and sends nothing: a name
// that would come out as the present one once tidied is no change, and costs no free change.
TEST_F(Profile, AGreyRenameButtonSaysWhy) {
  const std::string name = Me().Name();
  const std::pair<std::string, const char*> kCases[] = {
      {name, "change_name_unchanged"},        {name + " ", "change_name_unchanged"},
      {name + "😀", "change_name_unchanged"}, {"Al", "invalit_name_error_desc_003"},
      {"D", "invalit_name_error_desc_003"},   {"An idiot", "invalit_name_error_desc_001"},
  };
  for (const char* language : {"en", "de"}) {
    Me().SetLanguageSetting(language);
    for (const auto& [typed, reason] : kCases) {
      SCOPED_TRACE(language + (": " + typed));
      TypeName(typed);
      EXPECT_FALSE(player.Find<GameButton>("GameButton_Notarize")->IsButtonEnable);
      // The line under the field says it before any tap.
      EXPECT_TRUE(player.Sees("Window_ChangeName/Image/Rect_Name/Text_Left"));
      EXPECT_EQ(player.TextOf("Window_ChangeName/Image/Rect_Name/Text_Left"), Tr(reason));
      player.Click("GameButton_Notarize");
      EXPECT_TRUE(player.SeesText(Tr(reason)));
      if (player.IsOpen(W::Window_TwiceNotarize)) {
        player.Click("text=" + Tr("UI_Window_HeroLevelUpResult_04"));
      }
      player.Click("GameButton_Cancel");
      player.Wait(1.5);
    }
  }
  Me().SetLanguageSetting("en");

  player.Give([](sandbox::Player& account) { account.Human().setFreeCnTimes(0); });
  TypeName(name);
  EXPECT_FALSE(player.Find<GameButton>("GameButton_TokNotarize")->IsButtonEnable);
  player.Click("GameButton_TokNotarize");
  EXPECT_TRUE(player.SeesText(Tr("change_name_unchanged")));
  EXPECT_FALSE(player.IsOpen(W::Window_TwiceTokenConfirm));
  EXPECT_EQ(Sent<msg::CSChangeName>(), 0u);
}

// The players whom the world makes up keep their names to themselves, in either language and in
// any capitals: the chat, the rankings and the alliances never show a second player of the
// player's own name.
TEST_F(Profile, ANameThatAMadeUpPlayerBearsIsTaken) {
  const std::string before = Me().Name();
  for (const char* name : {"Maelis", "osric", "Edric der Kühne", "Bryn Ironsong"}) {
    SCOPED_TRACE(name);
    TypeName(name);
    player.Click("GameButton_Notarize");
    EXPECT_TRUE(player.SeesText(Tr("UI_Window_SetNameScript_01")));
    EXPECT_EQ(Me().Name(), before);
    if (player.IsOpen(W::Window_ChangeName)) player.Click("GameButton_Cancel");
    player.Wait(3);
  }

  player.Open(W::Window_SetName, SetNameParam{});
  player.Type("InputField_Name", "Tamsin");
  player.Click("GameButton_ConFirm");
  EXPECT_TRUE(player.SeesText(Tr("UI_Window_SetNameScript_01")));
  EXPECT_TRUE(player.IsOpen(W::Window_SetName));
  player.Type("InputField_Name", "Tamsin Vale");
  player.Click("GameButton_ConFirm");
  EXPECT_EQ(Me().Name(), "Tamsin Vale");
}

TEST_F(Profile, TheFirstNamingSendsNameAndHead) {
  player.Open(W::Window_SetName, SetNameParam{});
  player.Type("InputField_Name", "Dorota");
  player.Click("HeadItem3");
  player.Click("GameButton_ConFirm");
  EXPECT_EQ(Me().Name(), "Dorota");
  EXPECT_EQ(Me().ImageId(), 203);
}

TEST_F(Profile, HeadFrameAndPinAreChosenTogether) {
  OpenAvatars();
  Finish();
  EXPECT_EQ(Sent<msg::CSChangeAvatar>(), 0u);

  OpenAvatars();
  player.Click("HeadItem[1]");
  player.Click("Toggle_Menu/Item2");
  player.Click("HeadItem[2]");
  player.Click("Toggle_Menu/Item3");
  player.Click("HeadPinItem[0]");
  Finish();
  EXPECT_EQ(Me().ImageId(), 202);
  EXPECT_EQ(AvatarParts::Unpack(PlayerAvatarModel::Instance().AvatarInfo()),
            (AvatarParts{.background = 103, .pin = 301}));
  EXPECT_EQ(player.Find<Image>("Rect_Head/mPlayerIcon")->GetSprite(),
            PlayerAvatarModel::Instance().HeadSprite());

  OpenAvatars();
  player.Click("Toggle_Menu/Item3");
  player.Click("HeadPinItem[3]");
  player.Back();
  EXPECT_EQ(PlayerAvatarModel::Instance().GetAcatarPinId(), 0);
  EXPECT_FALSE(player.Sees("Rect_Head/mPlayerPin"));
}

TEST_F(Profile, ALockedHeadCanBeReadAboutButNotWorn) {
  OpenAvatars();
  player.Click("Toggle_HeadSubMenu/Item2");
  player.Click("HeadSpecialItem[0]/GameButton_Use");
  player.Click("HeadSpecialItem[1]/GameButton_Use");
  EXPECT_TRUE(player.SeesText(Tr("didNotHave_image")));
  // The chosen head's name stands out; the refused one stays as it was.
  EXPECT_TRUE(player.Sees("HeadSpecialItem[0]/Image_NameBg1"));
  EXPECT_FALSE(player.Sees("HeadSpecialItem[0]/Image_NameBg3"));
  EXPECT_FALSE(player.Sees("HeadSpecialItem[1]/Image_NameBg1"));
  EXPECT_TRUE(player.Sees("HeadSpecialItem[1]/Image_NameBg3"));

  player.Click("HeadSpecialItem[1]/GameButton_Question");
  EXPECT_TRUE(player.SeesText("Corvin held the arena"));
  player.Click("Window_SpecialHeadInfo/GameButton_Close");
  Finish();
  EXPECT_EQ(Me().ImageId(), 251);
}

TEST_F(Profile, AFlaskRefillsEnergyButIsNotWastedOnAFullStore) {
  constexpr int kFlask = 4001;
  const int flasks = ItemModel::Instance().GetNumByID(kFlask);
  player.Open(W::Window_AddVit, AddVitParam{kFlask});
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Use")->IsButtonEnable);
  player.Click("GameButton_Use");
  EXPECT_TRUE(player.SeesText("Your world energy is full."));
  EXPECT_EQ(Sent<msg::CSItemUse>(), 0u);
  player.Click("GameButton_Close");

  player.Give([](sandbox::Player& account) { account.Human().setPveEnergy(3); });
  player.Click("Rect_PveEnergy");
  EXPECT_EQ(player.TextOf("Text_TokenNum"), fmt::format("3/{}", Me().Max_PveEnergy()));
  EXPECT_TRUE(player.Find<GameButton>("GameButton_Use")->IsButtonEnable);
  player.Click("GameButton_Use");
  EXPECT_GE(Me().PveEnergy(), Me().Max_PveEnergy());
  EXPECT_EQ(ItemModel::Instance().GetNumByID(kFlask), flasks - 1);
}

// A flask's use is confirmed where it was made, by the energy it gave beside that energy's token;
// a use the server refuses is only said to be refused.
TEST_F(Profile, AFlaskTakenSaysWhatItGaveAndARefusedOneDoesNot) {
  struct Case {
    int flask;
    const char* token;
    void (msg::DHuman::*set)(int32_t);
    int (PlayerModel::*most)() const;
  };
  for (const Case& c :
       {Case{4001, "icon_token_pve", &msg::DHuman::setPveEnergy, &PlayerModel::Max_PveEnergy},
        Case{4002, "icon_token_pvp", &msg::DHuman::setRaidEnergy, &PlayerModel::Max_RaidEnergy}}) {
    SCOPED_TRACE(c.flask);
    player.Wait(4);  // The toasts of the case before are gone.
    player.Give([&](sandbox::Player& account) {
      account.Grant({Goods::Item(c.flask, 2)});
      (account.Human().*c.set)(4);
    });
    const int most = (Me().*c.most)();
    ASSERT_GT(most, 4);

    // Refused: no word of a gain.
    player.Server().Script<msg::CSItemUse>(msg::SCItemUse{});
    player.Open(W::Window_AddVit, AddVitParam{c.flask});
    player.Click("GameButton_Use");
    player.Settle();
    EXPECT_TRUE(player.SeesText(Tr("use_item_refused")));
    EXPECT_FALSE(player.SeesText(fmt::format("+{}", most - 4)));
    EXPECT_EQ(player.Count("Window_DriftItemMessage"), 0);

    // Taken: the toast beside the window's own token.
    player.Wait(1);
    player.Open(W::Window_AddVit, AddVitParam{c.flask});
    player.Click("GameButton_Use");
    player.Settle();
    EXPECT_FALSE(player.IsOpen(W::Window_AddVit));
    EXPECT_TRUE(player.SeesText(fmt::format("+{}", most - 4)));
    const auto icon = player.Find<Image>("Window_DriftItemMessage/Image_Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetSprite(), Icons().GetIconSprite(IconType::Token, c.token));
    EXPECT_EQ((Me().*c.most)(), most);
  }
  EXPECT_EQ(Me().PveEnergy(), Me().Max_PveEnergy());
  EXPECT_EQ(Me().RaidEnergy(), Me().Max_RaidEnergy());

  // Taken, but with no gain shown yet: the energy is named instead.
  player.Wait(4);
  player.Give([](sandbox::Player& account) { account.Human().setPveEnergy(4); });
  msg::SCItemUse taken;
  taken.setResult(true);
  player.Server().Script<msg::CSItemUse>(taken);
  player.Open(W::Window_AddVit, AddVitParam{4001});
  player.Click("GameButton_Use");
  player.Settle();
  EXPECT_TRUE(player.SeesText("World Energy refilled."));
  EXPECT_EQ(player.Count("Window_DriftItemMessage"), 0);
}

TEST_F(Profile, ALevelUpShowsWhatRoseAndGoesOnOnce) {
  const int roster = Me().MaxHeroBagNum();
  player.Give([](sandbox::Player& account) { account.Grant({Goods::Exp(Me().MaxExp())}); });
  ASSERT_TRUE(Me().IsLevelUp());

  int continued = 0;
  player.Open(W::Window_PlayerLevelUp,
              PlayerLevelUpParam{{Owner::Forever(), [&] { ++continued; }}});
  EXPECT_EQ(player.TextOf("Image_Bg/Text_Level"), "Level 21");
  EXPECT_EQ(player.TextOf("Rect_HeroBag/Text_Old"), std::to_string(roster));
  EXPECT_EQ(player.TextOf("Rect_HeroBag/Text_New"), std::to_string(Me().MaxHeroBagNum()));
  EXPECT_FALSE(player.Sees("Image_Allianceboss"));
  // What rose pops in order, a quarter of a second apart, whichever rows those are.
  float pop = 0;
  for (const char* row : {"Rect_WorldEnergy", "Rect_HeroBag", "Rect_TeamCost"}) {
    if (!player.Sees(row)) continue;
    pop += 0.25F;
    EXPECT_FLOAT_EQ(player.Find<UTweenScale>(fmt::format("{}/Text_New", row))->m_delay, pop) << row;
  }
  EXPECT_GT(pop, 0);
  player.Back();
  player.Wait(1);
  EXPECT_FALSE(player.IsOpen(W::Window_PlayerLevelUp));
  EXPECT_EQ(continued, 1);
}

// A level-up refills what its window shows refilled: the campaign's energy by a whole bar of the
// level reached, the raid energy once the watchtower stands, the alliance boss's in an alliance,
// each up to its top and never down to it.
TEST_F(Profile, ALevelUpRefillsTheEnergiesItsWindowShows) {
  const int raid_top = Me().Max_RaidEnergy();
  const int boss_top = Me().Max_BossEnergy();
  ASSERT_GT(raid_top, 0);
  ASSERT_GT(boss_top, 0);
  struct Case {
    const char* what;
    eBuildingState tower;  // the state of the new account's watchtower
    bool alliance;
    int raid, boss;              // before
    int raid_after, boss_after;  // after the level-up
  };
  const Case cases[] = {
      {"a watchtower still being built", eBuildingState::Construct, false, 2, 1, 2, 1},
      {"a watchtower", eBuildingState::Idle, false, 2, 1, raid_top, 1},
      {"and an alliance", eBuildingState::Idle, true, raid_top + 3, 1, raid_top + 3, boss_top},
  };
  for (const Case& each : cases) {
    const int level = Me().Level();
    const int campaign = Me().PveEnergy();
    player.Give([&](sandbox::Player& account) {
      auto& city = *sandbox::City(account).mutable_building();
      const auto tower = std::ranges::find(city, static_cast<int>(eBuildingType::Watchtower),
                                           &msg::DCommonBuilding::getTypeId);
      ASSERT_NE(tower, city.end());
      tower->setStatus(static_cast<int>(each.tower));
      if (each.alliance) sandbox::JoinSampleAlliance(account, "Iron Wolves");
      msg::DHuman& human = account.Human();
      human.setRaidEnergy(each.raid);
      human.setBossEnergy(each.boss);
      account.Grant({Goods::Exp(ConfHuman::Get(human.getLevel())->exp - human.getExp())});
    });
    player.Settle();
    ASSERT_EQ(Me().Level(), level + 1) << each.what;
    EXPECT_EQ(Me().RaidEnergy(), each.raid_after) << each.what;
    EXPECT_EQ(Me().BossEnergy(), each.boss_after) << each.what;
    EXPECT_EQ(Me().PveEnergy(), campaign + Me().Max_PveEnergy()) << each.what;
  }
}

}  // namespace
