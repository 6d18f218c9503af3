-- The result of a battle: what it brought, counted up, and the way on.

local Result = {}
Hot_Project.Window_BattleResult = Result

local WINDOW = 1116
local TOKEN, ITEM = 17, 18
local KIND_TOKEN, KIND_ITEM = 1, 2
local GEMS, EXP = 1, 101
local PVP, OUTPOST = 2, 2 -- the battle kind, and the pvpBattleType of an outpost
local RAID_WINDOW = 1900
local ALLIANCE_BATTLE = 6
local TOURNAMENT_BATTLE = 10
-- The tutorial's steps that point at OK, after its first and its second chapter battle.
local GUIDE_STEPS = { 200008, 250004 }
-- How long the resource cells take to count up to what was won.
local COUNT_SECONDS = 2
-- The resources that have a bar of the player's stock.
local COUNTED = { [2] = true, [3] = true, [4] = true, [101] = true }

function Result.Register()
  WindowManager.RegistWindow({
    Id = WINDOW, hotClassName = "Hot_Project.Window_BattleResult",
    ResourcePath = "Window_BattleResult/Window_BattleResult", Level = 2, HasModal = true,
  })
end

function Result:OnInit()
  self.view:OnClick("GameButton_OK", function() self:Continue() end)
end

-- The back key goes on as OK does. Closing the window alone would leave the player on a battle
-- screen that is over and answers nothing more. Continue closes the window itself, or opens the
-- offer of a lost level's energy, which takes the way out.
function Result:OnBack() self:Continue() end

function Result:IsAutoClose() return false end

local function Clear(node)
  for _, child in ipairs(node:Children()) do child:Destroy() end
end

local function IconOf(resource)
  local row = Conf.Get("GameResource", resource)
  return row and row.resIcon or ""
end

function Result:OnOpen()
  local data = self.view:Data()
  local view = self.view
  view:Child("Text_Title"):SetText(Tr(data.IsWin and "battle_result_victory" or "battle_result_defeat"))
  local level = Conf.Get("LevelInfo", data.Id)
  view:Child("Text_Level"):SetText(level and Tr(level.name) or "")
  if data.BattleType == PVP and data.OutpostLevel then
    -- An outpost wins no medals; the line names what was fought for, as the map does.
    view:Child("Text_Level"):SetText(Tr("mission_outpost_title"))
  elseif data.BattleType == PVP then
    -- The change, signed as the raid window promised it; a loss that costs nothing says why, so
    -- that no one reads the 0 as what is left.
    local medals = data.MedalChange or 0
    local text = Tr("raids_result_medals", (medals > 0 and "+" or medals == 0 and "±" or "") .. medals)
    if medals == 0 and not data.IsWin then text = Tr("raids_result_medals_none") end
    view:Child("Text_Level"):SetText(text)
  end
  if data.BattleType == ALLIANCE_BATTLE then
    local points = data.WarPoints or 0
    view:Child("Text_Level"):SetText(data.IsWin and Tr("alliance_war_get_point_txt", points)
      or Tr("battle_result_war_points_missed", points))
  end
  if data.BattleType == TOURNAMENT_BATTLE then
    local score = data.ScoreChange or 0
    view:Child("Text_Level"):SetText(Tr("raids_tournament_result_score", (score > 0 and "+" or "") .. score))
  end
  for _, name in ipairs({ "Rect_Tokens", "Rect_Items", "Rect_Lost" }) do Clear(view:Child(name)) end
  view:Child("Rect_Lost"):SetActive(not data.IsWin)
  view:Child("Text_LostHint"):SetActive(false)
  view:Child("Rect_Tokens"):SetActive(data.IsWin)
  view:Child("Rect_Items"):SetActive(data.IsWin)
  self:ShowPuzzlePieces(data, level)
  if data.IsWin then self:ShowWinnings(data) else self:ShowLost(data.Lost or {}) end
  self:PointAtOk(data)
end

-- The tutorial's hand leads a newcomer straight on: it points at OK once the amounts have counted
-- up, so that the window is left with the whole of what it pays in view.
function Result:PointAtOk(data)
  local ok = self.view:Child("GameButton_OK")
  local function point()
    for _, step in ipairs(GUIDE_STEPS) do GuideManager.Add(step, ok) end
  end
  local counting = data.IsWin and data.IsShowEffect and #self.view:Child("Rect_Tokens"):Children() > 0
  if not (counting and GuideManager.IsGuide()) then return point() end
  self.view:Delay(COUNT_SECONDS, function()
    if WindowManager.IsOpen(WINDOW) then point() end
  end)
end

function Result:ShowWinnings(data)
  for _, reward in ipairs(Rewards.Of(data.DDropInfo)) do
    local kind, id, num = reward[1], reward[2], reward[3]
    if kind == KIND_TOKEN and COUNTED[id] then
      TokenForBattleResult.GetTokenItem(self.view:Child("Rect_Tokens")):InitUI(IconOf(id), num, data.IsShowEffect)
    elseif kind == KIND_TOKEN or kind == KIND_ITEM then
      local icon_type = kind == KIND_TOKEN and TOKEN or ITEM
      local cell = ItemForBattleResultScript.GetItemForBattleResult(self.view:Child("Rect_Items"))
      cell:InitUI(ReqBaseData.New(id, num, icon_type), data.IsShowEffect)
      cell:StartAnimation()
    end
  end
  self.view:Child("Rect_Items"):FitLabelsAlike("Text_Name")
  -- A win that brought no goods, such as a war battle's, leaves no empty rows behind.
  for _, name in ipairs({ "Rect_Tokens", "Rect_Items" }) do
    local row = self.view:Child(name)
    row:SetActive(#row:Children() > 0)
  end
end

-- A win on the map of the running boon brings pieces of its picture; the map flies them in later,
-- with those of earlier wins that it has not shown yet.
function Result:ShowPuzzlePieces(data, level)
  local row = self.view:Child("Rect_Puzzle")
  local pieces = PowerExemptionModel.puzzleNewCount() - (data.PuzzleBefore or 0)
  local boon = level and PowerExemptionModel.IsPowerExemptionActivity(level.isFormal)
  local shown = (data.IsWin and boon and pieces > 0) == true
  row:SetActive(shown)
  if shown then row:Child("Text_Puzzle"):SetText(Tr("battle_result_puzzle_pieces", pieces)) end
end

-- What a win would have brought, under a line that says so when there is any: every amount that
-- the level fixed when its battle began, in the order the win lists them.
function Result:ShowLost(info)
  local promised = {
    { GEMS, info.diamondReward }, { 2, info.foodReward }, { 3, info.ironReward },
    { 4, info.recruitReward }, { EXP, info.expReward },
  }
  local any = false
  for _, each in ipairs(promised) do
    local resource, amount = each[1], each[2] or 0
    if amount > 0 then
      any = true
      ItemForDefeatBattleResultScript.GetItemForDefeatBattleResult(self.view:Child("Rect_Lost"))
        :InitUI(ReqBaseData.New(resource, amount, TOKEN))
    end
  end
  self.view:Child("Text_LostHint"):SetActive(any)
  self.view:Child("Rect_Lost"):SetActive(any)
end

-- Back to the campaign, past the celebration of a new player level.
function Result:Continue()
  local data = self.view:Data()
  for _, step in ipairs(GUIDE_STEPS) do GuideManager.Remove(step) end
  -- A lost level offers its energy back first; that window takes the way out.
  if data and not data.IsWin and data.Id and data.Id > 0 then return PveGiveUp.Show(data.Id) end
  WindowManager.HideWindow(WINDOW)
  -- A step of the tutorial pointed here; the way back is the usual one.
  GuideManager.NextIfGuide()
  -- A war battle goes back to the war map, which chooses its target again.
  if data and data.BattleType == ALLIANCE_BATTLE then return AllianceWarMap.ReturnFromBattle() end
  -- The battle hid the face layer; the map decides for itself once it is there. A raid goes back
  -- to the raid arena, over the map or the city that it was started from, a campaign level or an
  -- outpost to the chapter it lies in; in the tutorial, whose next steps lie on the map and in the
  -- city, to the map.
  local level_id = data and (data.OutpostLevel or data.Id)
  local level = level_id and not GuideManager.IsGuide() and Conf.Get("LevelInfo", level_id)
  local function back()
    UIFaceManager.Show()
    if data and data.BattleType == TOURNAMENT_BATTLE then
      return Hot_Project.RaidFixes.BackToTournament(data.FromScreen)
    end
    if data and data.BattleType == PVP and data.PvpBattleType ~= OUTPOST then
      -- The arena opens at once, so that the screen beneath never shows without it.
      Hot_Project.Battle.BackTo(data.FromScreen)
      return GotoUtil.GotoNormalWindow(RAID_WINDOW)
    end
    JumpManager.EnterMapScreen(false, level and level.chapter or 0, false)
  end
  if not PlayerModel.IsLevelUp() then return back() end
  PlayerModel.SetIsLevelUp(false)
  PlayerLevelUp.Show(back)
end

return Result
