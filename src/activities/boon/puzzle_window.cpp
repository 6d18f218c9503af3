#include "activities/boon/puzzle_window.h"

#include <algorithm>
#include <optional>

#include "activities/model/power_exemption_model.h"
#include "assets/icons/icon_dictionaries.h"
#include "campaign/model/world_map_model.h"
#include "common/jump_manager.h"
#include "config/tables/conf_constants.h"
#include "core/application_cmd.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "core/notification_manager.h"
#include "core/player_facts.h"
#include "core/run_timer.h"
#include "core/shown_numbers.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "engine/base/strings.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/storage/preferences.h"
#include "engine/text/label.h"
#include "player/model/player_info_model.h"
#include "script/hot_fix.h"
#include "shop/model/gift_chain_model.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/animation/u_tweens.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"
#include "util/time_helper.h"

namespace {

PowerExemptionModel& Boon() { return PowerExemptionModel::Instance(); }

constexpr int kGuideStep = 1210002;
constexpr int kFramesBetweenCountDowns = 15;
constexpr int kClaimable = 3;
constexpr int kClaimed = 4;
constexpr int kCoveredBoard = 24;  // Only the smallest board covers its missing pieces.
constexpr Vec2 kZoomedIn{1.2F, 1.2F};
constexpr Vec2 kZoomedOut{1, 1};
constexpr float kZoomIn = 0.08F;
constexpr float kZoomOut = 0.09F;
// The largest scale of the ring's pulse (the theme's "pulse").
constexpr float kRingPulse = 1.08F;
// The help hangs from a point this far from its "?", in world units.
constexpr Vec2 kHelpOffset{0.4F, -0.7F};

struct BoardShape {
  int map;
  int size;
};
constexpr BoardShape kBoards[] = {{2, 24}, {3, 30}, {4, 42}};

// The help hangs its top as far below its "?" as the point it is placed from lies, or, where the
// screen leaves it no room below, opens above the "?" as far over it, and over `clear` (the claim,
// while it is shown) too. It is placed by its edges: the common tip keeps the pivot that an earlier
// tip gave it, which would hang it over the "?" or off the screen.
void PlaceHelp(Node& tip, Vec2 help, const std::optional<Rect>& clear) {
  const Ref<Node> parent = tip.Parent();
  if (!parent) return;
  const Rect shown = TipManager::FullSizeRect(tip);
  const float point = help.y * kCanvasUnitsPerWorldUnit;
  const float gap = -kHelpOffset.y * kCanvasUnitsPerWorldUnit;
  float top = point - gap;
  if (top - shown.Height() < TipManager::OnScreenArea().min.y) {
    float bottom = point + gap;
    if (clear) bottom = std::max(bottom, clear->max.y);
    top = bottom + shown.Height();
  }
  const Vec2 shift{0, top - shown.max.y};
  tip.SetPosition(tip.Position() + parent->ToCanvas().Inverse().ApplyToVector(shift));
  TipManager::KeepOnScreen(tip);
}

int PieceNumber(int piece) { return piece % 100; }

bool Owns(const msg::DRurozuviBoonInfo& info, int number) {
  return std::ranges::count(info.getPuzzles(), number, PieceNumber) > 0;
}

// A list of the constants table. A value is a list only with a comma past its first character:
// without the constant, or without such a comma (even for a single entry), there is none.
std::vector<std::string> ConstantList(std::string_view key) {
  std::vector<std::string> parts;
  const auto row = ConfConstants::Get(key);
  if (!row || row->value.find(',', 1) == std::string::npos) return parts;
  for (const std::string_view part : Split(row->value, ',')) parts.emplace_back(part);
  return parts;
}

}  // namespace

// ---- One piece

void PuzzleItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Image_Icon", Image_Icon);
  fields("Text_Num", Text_Num);
  fields("EffectParent", EffectParent);
}

void PuzzleItemScript::SetData(int index) {
  HOTFIX(this, index);
  Text_Num->SetText(std::to_string(index));
}

void PuzzleItemScript::RefreshUI(int count) {
  HOTFIX(this, count);
  Text_Num->SetText(count < 1 ? std::string() : NumHelper::WholeNumber(count));
}

// ---- The window

void Window_Puzzle::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(GameButton_Close, "Rect_Root/GameButton_Close");
  Bind(GameButton_ShowPuzzle, "Rect_Root/GameButton_ShowPuzzle");
  Bind(GameButton_Help, "Rect_Root/Rect_Main/Image_DesFrame/GameButton_Help");
  Bind(GameButton_Go, "Rect_Root/Rect_Main/Image_DesFrame/GameButton_Go");
  Bind(GameButton_Reward, "Rect_Root/Rect_Puzzle/GameButton_Reward");
  Bind(GameButton_Complete, "Rect_Root/Rect_Puzzle/GameButton_Complete");
  Bind(Image_Complete, "Rect_Root/Rect_Puzzle/GameButton_Complete");
  Bind(UTween_Scale, "Rect_Root/Rect_Puzzle/GameButton_Complete");
  Bind(Image_MainBg, "Rect_Root");
  Bind(Text_Time, "Rect_Root/Rect_Time/Time/Item/Text");
  Rect_Puzzle = Child("Rect_Root/Rect_Puzzle");
  effectGo = Child("Rect_Root/Rect_Puzzle/valhallagift_light_1");
  for (const auto& [map, size] : kBoards) {
    Board& board = boards_.emplace_back(Board{.map = map, .size = size});
    board.container = Child(Format("Rect_Root/Rect_Puzzle/Rect_PuzzleItem{0}", size));
    board.line = Child(Format("Rect_Root/Rect_Puzzle/Image_Line{0}", size));
    for (int number = 1; number <= size; ++number) {
      const auto item = Child<PuzzleItemScript>(
          Format("Rect_PuzzleItem{0}/Pieces/Image_Puzzle{1}", size, number));
      if (size == kCoveredBoard) item->Image_Icon->SetTint(Color::FromBytes(0, 0, 0));
      board.items[number] = item;
    }
  }
}

// An entry without a picture name is skipped.
void Window_Puzzle::OnData() {
  HOTFIX(this);
  listSpriteNames = ConstantList("RUROZUVIGIFT_BG");
  dicPuzzleSpriteNames.clear();
  for (const std::string& entry : ConstantList("RUROZUVIGIFT_BG_new")) {
    const std::vector<std::string_view> pieces = Split(entry, '|');
    if (pieces.size() < 2) continue;
    const auto sn = ParseNumber<int>(pieces[0]);
    if (sn) dicPuzzleSpriteNames.emplace(*sn, std::string(pieces[1]));
  }
}

void Window_Puzzle::OnOpen() {
  HOTFIX(this);
  GuideFacts::Instance().Add(kGuideStep, GameButton_ShowPuzzle->GetNode());
  GuideFacts::Instance().Next();
  // The record of the running boon, which may have come after an earlier opening.
  if (Boon().mSCRurozuviBoonInfo) {
    RurozuviBoonSn = Boon().mSCRurozuviBoonInfo->getSn();
    Service<Preferences>().SetInt(Format("Puzzle_Gift_{0}", PlayerFacts::Instance().id()),
                                  RurozuviBoonSn);
  }
  SetPictures();
  On(RunTimer::Instance().OnUpdate, &Window_Puzzle::OnUpdate);
  Listen(ApplicationCMD::PUZZLE_DATA_UPDATE, &Window_Puzzle::RefreshUI);
  OnClick(GameButton_Close, &Window_Puzzle::OnBtnCloseClick);
  OnClick(GameButton_ShowPuzzle, &Window_Puzzle::OnBtnShowPuzzleClick);
  OnClick(GameButton_Help, &Window_Puzzle::OnBtnHelpClick);
  OnClick(GameButton_Go, &Window_Puzzle::OnBtnMapClick);
  OnClick(GameButton_Reward, &Window_Puzzle::OnBtnRewardClick);
  OnClick(GameButton_Complete, &Window_Puzzle::OnBtnCompleteClick);
  RefreshUI();
  // A finished puzzle opens on its board, where the claim waits.
  const auto& record = Boon().mSCRurozuviBoonInfo;
  if (record && record->info().getPuzzleReward() == kClaimable) OnBtnShowPuzzleClick();
  OnUpdate();
}

// The boards show the same picture as the finished one, under the covers of the missing pieces.
void Window_Puzzle::SetPictures() {
  HOTFIX(this);
  if (!listSpriteNames.empty())
    SetIcon(Image_MainBg, IconType::Rurozuvi_gift_Add, listSpriteNames[0], &NeedUnload());
  const auto show = [this](const std::string& name) {
    SetIcon(Image_Complete, IconType::Rurozuvi_gift_Add, name, &NeedUnload());
    for (const Board& board : boards_)
      SetIcon(board.container->Require<Image>(), IconType::Rurozuvi_gift_Add, name, &NeedUnload());
  };
  // The warnings stand out in red where the log is shown.
  const auto warn = [](const std::string& message) {
    LogUtil::LogWarning(Format("<color=#ff0000>{0}</color>", message));
  };
  const auto picture = dicPuzzleSpriteNames.find(RurozuviBoonSn);
  if (picture != dicPuzzleSpriteNames.end()) {
    if (!AssetItemManager_IconObjectDictionary::Instance().IsSpriteInDictionary(
            IconType::Rurozuvi_gift_Add, picture->second))
      warn("SpriteName Error : " + picture->second);
    return show(picture->second);
  }
  if (listSpriteNames.size() > 1) show(listSpriteNames[1]);
  warn(Format("RurozuviBoonSn Is Not Match : {0}", RurozuviBoonSn));
}

Window_Puzzle::Board* Window_Puzzle::BoardOf(int map) {
  HOTFIX_RETURN(this, map);
  const auto board = std::ranges::find(boards_, map, &Board::map);
  return board == boards_.end() ? nullptr : &*board;
}

void Window_Puzzle::RefreshUI() {
  HOTFIX(this);
  const auto& record = Boon().mSCRurozuviBoonInfo;
  const int reward = record ? record->info().getPuzzleReward() : 0;
  GameButton_Reward->GetNode().SetActive(record && reward == kClaimable);
  for (const Board& board : boards_) {
    board.container->SetActive(Boon().IsPowerExemptionActivity(board.map) && reward < kClaimed);
  }
  GameButton_ShowPuzzle->GetNode().SetActive(record && record->info().getPuzzles().size() > 0 &&
                                             !Rect_Puzzle->IsActive());
  if (!record) return;
  const msg::DRurozuviBoonInfo& info = record->info();
  ShowPreview(info);
  if (reward >= kClaimed) {
    // The finished picture replaces the smallest board; the other boards' lines stay as they are.
    BoardOf(kBoards[0].map)->line->SetActive(false);
    GameButton_Complete->SetButtonEnable(true);
    return;
  }
  GameButton_Complete->SetButtonEnable(false);
  Board* board = BoardOf(Boon().DesignateMapID());
  if (!board) return;
  for (const auto& [number, item] : board->items) {
    item->SetData(number);
    const bool owned = Owns(info, number);
    if (board->size == kCoveredBoard) {
      item->GetNode().SetActive(true);
      item->Image_Icon->SetEnabled(!owned);
    } else {
      item->GetNode().SetActive(owned);
    }
  }
  const auto next = board->items.find(PieceNumber(info.getRewardChapter()));
  if (next != board->items.end()) {
    if (reward < kClaimable && next->second->EffectParent->Children().empty()) {
      SetEffectObj(next->second->EffectParent);
    } else if (reward >= kClaimable && effectGo->IsActive()) {
      effectGo->SetActive(false);
    }
  }
  board->line->SetActive(true);
}

// The first view's picture shows the pieces won; on the boards of more pieces than it has veils,
// it stays veiled whole.
void Window_Puzzle::ShowPreview(const msg::DRurozuviBoonInfo& info) {
  HOTFIX(this, info);
  const Ref<Node> preview = Child("Rect_Root/Rect_Main/Image_Preview");
  const Board* board = BoardOf(Boon().DesignateMapID());
  const bool by_piece = board && board->size == kCoveredBoard;
  preview->Find("Image_Veil")->SetActive(!by_piece);
  preview->Find("Veils")->SetActive(by_piece);
  if (!by_piece) return;
  bool all = true;
  for (int number = 1; number <= kCoveredBoard; ++number) {
    const bool owned = Owns(info, number);
    all = all && owned;
    // Each veil keeps its cell, seen or not.
    preview->Find(Format("Veils/Veil{0}", number))->Require<Image>()->SetEnabled(!owned);
  }
  preview->Find("Text_Unknown")->SetActive(!all);
}

void Window_Puzzle::SetEffectObj(Ref<Node> parent) {
  HOTFIX(this, parent);
  effectGo->SetParent(parent);
  effectGo->SetSiblingIndex(parent->SiblingIndex() + 1);
  effectGo->SetScale({1, 1});
  effectGo->SetLocalPosition({0, 0});
  // The ring pulses, and at its largest still stays inside its piece, whose sides the boards of
  // more pieces make narrow.
  const Vec2 piece = parent->Size();
  effectGo->SetSize(Vec2(std::min(piece.x, piece.y) / kRingPulse));
  effectGo->SetActive(true);
}

void Window_Puzzle::OnUpdate() {
  HOTFIX(this);
  if (Clock::Frame() % kFramesBetweenCountDowns != 0) return;
  const int remaining = Boon().EndTime() - PlayerInfoModel::Instance().CurrentTimestamp();
  if (remaining >= 0)
    return Text_Time->SetText(ShownAfter(Tr("puzzle_ends_in"), TimeHelper::ToTimeText4(remaining)));
  Text_Time->SetText("");
  OnBtnCloseClick();
}

void Window_Puzzle::OnBtnCloseClick() {
  HOTFIX(this);
  WindowManager::HideWindow(WindowType::Window_PuzzleGift);
}

void Window_Puzzle::OnBtnShowPuzzleClick() {
  HOTFIX(this);
  GameButton_Go->GetNode().SetActive(false);
  GameButton_ShowPuzzle->GetNode().SetActive(false);
  // The board takes the place of the first view's picture.
  Child("Rect_Root/Rect_Main/Image_Preview")->SetActive(false);
  Rect_Puzzle->SetActive(true);
  // The guide's word on the pieces in their places is said over the board, once it shows.
  GuideFacts::Instance().Add(kGuideStep, GameButton_Complete->GetNode());
}

void Window_Puzzle::OnBtnHelpClick() {
  HOTFIX(this);
  const Vec2 help = GameButton_Help->GetNode().WorldPosition();
  TipManager::ShowCommonTip("", Tr("UI_valhallagift_tips"), help + kHelpOffset, 0.5F);
  const Ref<Node> tip = TipManager::Panel(TipsType::CommonTips);
  if (!tip) return;
  const Node& claim = GameButton_Reward->GetNode();
  PlaceHelp(*tip, help, claim.IsActiveInTree() ? std::optional{claim.CanvasRect()} : std::nullopt);
}

// Each map has a chapter target of its own; a map without an open chapter gets chapter 0.
void Window_Puzzle::OnBtnMapClick() {
  HOTFIX(this);
  touchGoButton = true;
  const int map = Boon().DesignateMapID();
  const ChapterPtr chapter = WorldMapModel::Instance().GetCurChapterInfo(map);
  eJumpType target = eJumpType::MapS1Chapter;
  switch (map) {
    case 2: target = eJumpType::MapS2Chapter; break;
    case 3: target = eJumpType::MapS3Chapter; break;
    case 4: target = eJumpType::MapS4Chapter; break;
    default: break;
  }
  JumpManager::Instance().Jump(target, {chapter ? chapter->Id : 0, true});
}

void Window_Puzzle::OnBtnRewardClick() {
  HOTFIX(this);
  PowerExemptionModel::OnCSRurozuviPuzzleReward();
}

void Window_Puzzle::OnBtnCompleteClick() {
  HOTFIX(this);
  if (!isComplete) return;
  isComplete = false;
  UTween_Scale->from = isPlayScale ? kZoomedOut : kZoomedIn;
  UTween_Scale->to = isPlayScale ? kZoomedIn : kZoomedOut;
  UTween_Scale->m_duration = isPlayScale ? kZoomIn : kZoomOut;
  UTween_Scale->onFinished.Clear();
  On(UTween_Scale->onFinished, [this] { isComplete = true; });
  UTween_Scale->SetEnabled(true);
  UTween_Scale->Play(true);
  isPlayScale = !isPlayScale;
}

void Window_Puzzle::OnClose() {
  HOTFIX(this);
  if (PlayerInfoModel::Instance().CurrentTimestamp() >= Boon().EndTime())
    Notify(ApplicationCMD::PUZZLE_ACTIVITY_COMPLETE);
  GuideFacts::Instance().Remove(kGuideStep);
  Rect_Puzzle->SetActive(false);
  Child("Rect_Root/Rect_Main/Image_Preview")->SetActive(true);
  isPlayScale = isComplete = true;
  GameButton_Go->GetNode().SetActive(true);
  GameButton_ShowPuzzle->GetNode().SetActive(true);
  GameButton_Complete->GetNode().SetScale({1, 1});
  GameButton_Complete->GetNode().SetLocalPosition({0, 2});
  if (!touchGoButton && CustomizedGiftPackageMessageQueue::IsMainCity())
    MessageQueueManager::Instance().CheckMessageQueue();
  touchGoButton = false;
}
