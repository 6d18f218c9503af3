// The windows of the summon pools. They all follow one pattern: a carousel of what the pool can
// give, the summons for gems or tokens, the pool's bonus box and its tips. What sets a window apart
// is its descriptor, and where the rules differ, a few overrides.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/ptr.h"
#include "protocol/summon.pb.h"
#include "summon/model/summon_model.h"
#include "ui/framework/ui_window.h"

class GameButton;
class Image;
class Label;
class Slider;
class Toggle;
class VirtualList;
class SummonFeatureHeroGroup;
struct ConfFamily;
struct ConfSummonGroups;
struct ConfTroops;

// Pure rules of the pool windows, apart so that they can be checked alone.
namespace pool_rules {
// Summons that one token press performs, and whether the multi-summon toggle may show.
struct TokenCount {
  int count = 1;
  bool show_toggle = false;
};
TokenCount GetTokenSummonCount(const std::vector<int>& allowed, int held, bool multi_on);
// The multi-summon counts of "1,10,30"; empty unless there is a comma after the first character.
std::vector<int> ParseTokenCounts(const std::string& value);
// The summons the box's bar shows (all of them while a full box waits), and how many boxes are
// full.
struct BoxProgress {
  int into = 0;
  int boxes = 0;
  float fraction = 0;
};
BoxProgress BoxOf(int sign_box_times, int per_box);
// Positions p..p+span-1 from `start`: the first whose entry is `wanted`, else `start`.
int FindPosition(int start, int span, int wanted, const std::function<int(int)>& entry_at);
// How far a card is from the middle of the carousel, as its scale: 1 at the middle, 0.5 far off.
float CardFactor(float distance);
// Where a released carousel should rest.
int SnapTargetAfterDrag(float velocity, int nearest, float item_left_x);
}  // namespace pool_rules

class SummonPoolWindow : public UIWindow {
 public:
  enum class GroupType { Realm = 0, Family = 1 };

  // The parts in which the windows differ, named for what each window does.
  enum class Background {
    kBgImage,
    kCardBg,
    kMainByCardBg,
    kMainSuperElement,
    kMainOptional,
    kNone
  };
  enum class BoxShown { kNotCommon, kAlways, kNever, kLegendOnly };
  enum class BoxLook { kSoldOut, kCoolDown, kAtlan };
  enum class BoxTip { kZuvevuv, kEpicChest, kS4, kS5, kChest, kChestAtlan, kSuperElement, kLegend };
  enum class Badge { kRealmOrFamily, kFamilyButton, kFamilyIcon, kNone, kLegend };
  enum class TroopPanel { kProperty, kPropertyNoName, kBare };
  enum class TroopCards { kNear, kFar, kNone };
  enum class Closing { kHubHome, kHubAlwaysHome, kHubNotHome };
  enum class Secret { kNever, kNotCommon, kAlways };

  struct Look {
    int id = 0;
    bool full_screen = true;
    bool notch_shift = true;  // The top shade moves below a notch.
    bool seeds_hidden_heroes = true;
    bool writes_title = true;
    std::string title_outline;
    Background background = Background::kBgImage;
    BoxShown box_shown = BoxShown::kNotCommon;
    BoxLook box_look = BoxLook::kSoldOut;
    BoxTip box_tip = BoxTip::kZuvevuv;
    bool chest_desc = false;  // The box says how many summons fill it, not what it holds.
    // The pool's counter of boxes left; none for a box that never sells out.
    int (*boxes_left)(const msg::DSummonInfo&) = nullptr;
    bool ticks_each_second = true;
    std::string details_title, details_text;  // Empty: the balance war's or the Zuvevuv's.
    std::vector<int> no_month_rates = {1, 2};
    Secret secret = Secret::kNever;
    GroupType group = GroupType::Realm;
    Badge badge = Badge::kRealmOrFamily;
    TroopPanel troop_panel = TroopPanel::kProperty;
    TroopCards troop_cards = TroopCards::kNear;
    bool hero_info_only = false;  // The info button shows heroes and nothing else.
    Closing closing = Closing::kHubHome;
    bool back_to_hub = true;
    bool guide_targets = true;
    bool feature_group = true;
    bool middle_card = false;  // The centred hero card is drawn as the middle one when it is made.
    int click_report = 0;      // The analytics row of the first clicks of an opening.
  };

  explicit SummonPoolWindow(Look look);
  ~SummonPoolWindow() override;

  bool IsFullScreen() const override { return look_.full_screen; }

  // For the tests: the entry at a carousel position, and the one in the middle.
  virtual int GetDataByIndex(int pageIndex);
  int CentredEntry() const { return centred_; }
  // Whether the entry at a position is a troop. A troop's key can equal a hero's, so the pool's
  // kind decides: troop pools give troops, the common pool mixes both, the others give heroes.
  bool IsTroopAt(int pageIndex);
  // Which badge shows under a hero: its realm's or its family's.
  GroupType EnableGroup() const { return look_.group; }
  int BoxNum() const { return boxNum; }
  int SummonCount() const { return CanSummonCount; }
  bool InTokenMode() const { return IsCanFreeSummon; }

  static constexpr int mPageCount = 10'000'000;

 protected:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnBack() override;
  void OnClose() override;

  // ---- Where windows differ
  virtual int StartPosition();
  virtual Ref<Node> OnGetItemByIndex(int pageIndex);
  virtual void OnSnapNearestChanged();
  virtual void RefreshBtn();
  virtual void OnHeroInfoBtn();
  virtual void StyleCards();
  virtual void OnEachSecond() {}
  virtual void OnOpened() {}
  // Before the carousel takes its place for this opening.
  virtual void BeforeCarousel() {}
  virtual bool CanSummonState() const { return true; }
  // The button under which the token counters sit.
  virtual std::string TokenHolder() const { return "OneBtn"; }
  void OnUnEnableClick();

  // ---- Shared steps
  void InitTokenUI();
  void RefreshTokenLabel(int held, bool has_entry);
  int GetTokenSummonCount(int held);
  void OnTokenToggleValueChanged(bool isOn);
  void OnOneBtn();
  void OnTenBtn();
  void OnTen3Btn();
  bool GemIsEnu(int costGem);
  void GemSummon(int cost, int way);
  void TokenSummon();
  void onHandleGemBtn();
  void onHandleGemTips();
  void OnGameButton_Details();
  void OnDropTipBtn();
  void OnClickBox();
  void OnRect_BoxBtn();
  void DrawBox(bool at_open);
  // A new pool list replaces the record the window reads.
  void OnSummonData();
  bool CanShowSoldOut() const;
  std::string GetDropBoxDesc() const;
  void OnCloseShowPanel();
  void OnAutoRun(const bool& autoRun) { canAutoRun = autoRun; }
  void ShowBackground();
  void OnCloseUI();
  void OnDragBegun();
  void OnDragEnded();
  void Tick();
  void ShowHeroStats(const struct ConfHero& hero);
  void ShowStars(int star);
  void ShowRelation(int relation);
  void ShowBadge(const struct ConfHero& hero);
  void OnFamilyClick();
  void ReportClick(bool& done, std::string_view what, int troop, int hero);
  std::string SummonCaption(int count) const;
  void ShowTokenIcon(const Ref<Image>& image);
  static void Show(const Ref<Node>& node, bool shown);
  template <class T>
  static void Show(const Ref<T>& part, bool shown) {
    if (part) part->GetNode().SetActive(shown);
  }

  Look look_;
  Ptr<const ConfSummonGroups> confSummonGroups;
  SummonRecord serverData;
  int oldIndex = 0;
  bool isInit = false;
  double DragTime = 0;
  double oldTime = 0;
  bool IsStopAutoRun = false;
  bool canAutoRun = true;
  int CanSummonCount = 0;
  bool IsCanFreeSummon = false;
  bool IsShowTokenToggle = false;
  int boxNum = 0;
  int centred_ = 0;
  bool centred_troop_ = false;
  std::vector<int> TokenSummonList;
  std::unique_ptr<SummonFeatureHeroGroup> _featureHeroGroup;
  Ptr<const ConfFamily> _confFamily;
  std::variant<std::monostate, Ptr<const struct ConfFamily>, Ptr<const struct ConfRealm>>
      badge_row_;
  // Whether the first click of each kind has been reported since the window opened; a troop's info
  // counts as the info click.
  bool clickHeroInfo = false, clickDropTip = false, clickFunctionDescription = false;

  // ---- Controls; those that not every template has may be empty.
  Ref<VirtualList> ScrollView;
  Ref<Image> MonthCardImage, Image_Mainbg, Image_Gem, TokenImage, TokenImage2, HeroRelutionImg;
  Ref<Image> BoxIconImage, img_family, Image_FamilyIcon, Image_TopLeftTitleBg;
  Ref<Label> Text_GemNum, text_Title, SummonDescText, ListDescTxt, NameTxt, AtkTxt, DefTxt, HpTxt;
  Ref<Label> OneCostTxt, TenCostTxt, Ten3CostTxt, OneCostDescTxt, TenCostDescTxt, Ten3CostDescTxt;
  Ref<Label> CostTokenNum, CostTokenNum2, Text_BoxProgressNums, Text_BoxNum, DropBoxDesc;
  Ref<Label> txt_family;
  Ref<GameButton> OneBtn, TenBtn, Ten3Btn, GameButton_Details, Rect_BoxBtn, FamilyBtn;
  Ref<Toggle> Toggle_Token;
  Ref<Slider> Slider_Box;
  Ref<Node> Rect_Gem, Rect_Hero_Att2, Rect_TroopProperty, box_effect_reward_light, Family_Rect;
  Ref<Node> NextFreeTimeObj;
  std::vector<Ref<Node>> StarList;
};

// ---- The windows, by pool kind

// The Zuvevuv pools; the pattern of all others.
class Window_SummonZuvevuvInfo : public SummonPoolWindow {
 public:
  Window_SummonZuvevuvInfo();

 protected:
  using SummonPoolWindow::SummonPoolWindow;
};

// The tower pools: a box that never sells out, and the family under a hero.
class Window_SummonRadodivTowerInfo final : public Window_SummonZuvevuvInfo {
 public:
  Window_SummonRadodivTowerInfo();
};

class Window_SummonS4 final : public SummonPoolWindow {
 public:
  Window_SummonS4();
};

class Window_SummonS5 final : public SummonPoolWindow {
 public:
  Window_SummonS5();
};

class Window_SummonTavernInfo final : public SummonPoolWindow {
 public:
  Window_SummonTavernInfo();
};

class Window_SummonSuperElement final : public SummonPoolWindow {
 public:
  Window_SummonSuperElement();
};

class Window_SummonMystery final : public SummonPoolWindow {
 public:
  Window_SummonMystery();
};

// The pools whose x1 summon gives way to a free one while there is one; it also pays with tokens.
class FreeSummonPoolWindow : public SummonPoolWindow {
 protected:
  FreeSummonPoolWindow(Look look, std::vector<int> free_priorities, bool free_kind_artifact);

  void OnInit() override;
  void RefreshBtn() override;
  void OnEachSecond() override;
  std::string TokenHolder() const override { return "FreeBtn"; }
  void OnFreeBtn();
  void WriteFreeTime();

  Ref<GameButton> FreeBtn;
  Ref<Label> FreeText, FreeCostDescTxt, FreeTimeTxt, CostTokenNum2_600;
  Ref<Image> TokenImage2_600;
  Ref<Node> FreeBtnTimeTxt;

 private:
  std::vector<int> free_priorities_;
  bool free_kind_artifact_;
};

// The ordinary pools: common, troops and heroes.
class Window_SummonInfo final : public FreeSummonPoolWindow {
 public:
  Window_SummonInfo();

 private:
  int StartPosition() override;
  void OnSnapNearestChanged() override;
  void OnFamilyBtn();
  void OnInit() override;
};

class Window_SummonArtifactInfo final : public FreeSummonPoolWindow {
 public:
  Window_SummonArtifactInfo();

 private:
  void OnInit() override;
  void OnOpened() override;
  int StartPosition() override;
  Ref<Node> OnGetItemByIndex(int pageIndex) override;
  void OnSnapNearestChanged() override;
  void OnHeroInfoBtn() override;
  void StyleCards() override;
  void UpdateSkillData();
  Ref<Node> OnSkillItemByIndex(int index);

  Ptr<const struct ConfArtifacts> m_ConfArtifacts;
  std::vector<Ref<class ArtifactFeatureCard>> FeatrueHeroList;
  std::vector<int> m_SkillIds;
  Ref<VirtualList> skill_list_;
};

class Window_SummonAtlanInfo final : public SummonPoolWindow {
 public:
  Window_SummonAtlanInfo();

 private:
  void OnInit() override;
  void OnOpened() override;
  void OnTokenTipBtn();
  void OnTokenDescBtn();

  Ptr<const struct ConfItem> confItem;
  Ptr<const struct ConfDropTokenGroups> confDropTokenGroups;
  std::vector<Ref<class AtlanFeatureCard>> FeatrueHeroList;
  Ref<GameButton> Rect_Token, GameButton_TokenTip;
  Ref<Image> Image_TokenIcon;
};

class Window_LegendTroopInfo final : public SummonPoolWindow {
 public:
  Window_LegendTroopInfo();
  int GetDataByIndex(int pageIndex) override;

 private:
  void OnInit() override;
  int StartPosition() override;
  void RefreshBtn() override;
  void OnSnapNearestChanged() override;
  std::string TokenHolder() const override { return "TokenBtn"; }
  Ref<Node> OnGetItemByIndex(int pageIndex) override;
  void OnTokenBtn();
  void OnLegendSkill();

  Ref<GameButton> TokenBtn;
  Ref<Label> TokenCostDescTxt, CostTokenNum2_600;
  Ref<Image> TokenImage2_600, Image_LegentTroopClass1, Image_LegentTroopClass2;
  Ref<Image> Image_LengendTrooTalentBuff4Icon;
  Ref<Node> Rect_LengendTroopProperty3;
  std::vector<Ref<Node>> buff_slots_;
  std::vector<Ref<Label>> buff_texts_;
  Ptr<const ConfTroops> _confTroops;
};

// The pick-your-own pool: two chosen heroes join the carousel, and summons wait for enough choices.
class Window_SummonOptional final : public SummonPoolWindow {
 public:
  Window_SummonOptional();

  // Counts the valid choices of the pool against the number the game asks for.
  static bool IsGateOpen(const msg::DSummonInfo& pool);

 private:
  void OnInit() override;
  void BeforeCarousel() override;
  void OnOpened() override;
  void OnClose() override;
  int StartPosition() override;
  bool CanSummonState() const override;

  std::vector<int> listHero;
  std::map<int, Ref<class OptionalFeatureCard>> FeatrueHeroDic;
};
