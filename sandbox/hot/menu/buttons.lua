-- The buttons of the main menu. Each shows only when the client has the window that it leads to.

local buttons = {}

local HOME_SCREEN, WORLD_MAP = 3, 4

local function IsHome() return ScreenManager.CurrentScreen() == HOME_SCREEN end

-- The season of each map screen.
local MAP_OF_SCREEN = { [4] = 1, [5] = 2, [8] = 3, [9] = 4, [10] = 5 }
local PUZZLE_WINDOW = 6801
-- The boon's end comes without an event: its entry looks this often whether it is still due.
local PUZZLE_CHECK_SECONDS = 1

-- The boon's puzzle is entered from its own map as well, where the pieces won there fly to it.
local function OnTheBoonsMap()
  local map = MAP_OF_SCREEN[ScreenManager.CurrentScreen()]
  return map ~= nil and PowerExemptionModel.IsPowerExemptionActivity(map)
    and PowerExemptionModel.PuzzleButtonState() and WindowManager.Exists(PUZZLE_WINDOW)
end

-- The guides' steps that point at a button, by the button's name: the tutorial's, the army
-- guide's, the mine war's two, the puzzle's, the task guide's and the invitations'. A tap on it while its step runs is
-- the step done.
local GUIDE_STEPS = {
  summon = { 120002, 1051002 },
  heroes = { 310001, 350001 },
  tasks = { 420002, 2000011 },
  mines = { 1110002, 1120002 },
  puzzle = { 1210001 },
  mail = { 1070002 },
}

local function OfferToGuide(row, node, shown)
  for _, step in ipairs(GUIDE_STEPS[row.name] or {}) do
    if shown then GuideManager.Add(step, node) else GuideManager.Remove(step) end
  end
end

local function GuideStepOf(row)
  for _, step in ipairs(GUIDE_STEPS[row.name] or {}) do
    if GuideManager.Id() == step then return true end
  end
  return false
end

local SUMMON_HUB, SUMMON_FIRST = 2101, 2106
local SUMMON_DOT = 501
-- The free summon's count-down and the tokens in the bag change without an event.
local SUMMON_COUNT_SECONDS = 1

-- The first tap on the summon button of an account shows the recommended pool before the hub.
-- Without pool info yet, the pool is asked for first and the window waits for it.
local summon_waiting = false
-- Whether a tutorial step ran when the last button was tapped; the tutorial leads to the hub.
local tapped_in_tutorial = false

local function ShowSummonFirstOrHub()
  if SummonModel.TryGetSummonFirstData() ~= nil then
    SummonModel.SetMetSummonFirst(true)
    WindowManager.ShowWindow(SUMMON_FIRST)
  else
    WindowManager.ShowWindow(SUMMON_HUB)
  end
end

local function OpenSummon()
  if tapped_in_tutorial or SummonModel.HasMetSummonFirst() then
    WindowManager.ShowWindow(SUMMON_HUB)
  elseif SummonModel.SummonInfo() == nil then
    summon_waiting = true
    SummonModel.RequestSummonInfo()
  else
    ShowSummonFirstOrHub()
  end
end

local function OnSummonData()
  if not summon_waiting then return end
  summon_waiting = false
  ShowSummonFirstOrHub()
end

-- `name` also names the picture (menu_<name>) and the text (main_menu_<name>). `dot` is a red dot
-- type. `open` and `shown` stand in for opening `window` and for asking whether it exists.
-- `pattern` is the holder's pattern to copy, `target` registers the button as where icons fly.
local BUTTONS = {
  BottomBar = {
    { name = "heroes", window = 1202, dot = 301 },
    { name = "bag", window = 1201, dot = 201 },
    { name = "summon", window = SUMMON_HUB, dot = 501, open = OpenSummon },
    { name = "map", open = function() JumpManager.EnterMapScreen(true, 0) end,
      shown = function() return IsHome() and ScreenManager.Exists(WORLD_MAP) end },
    { name = "home", open = function() JumpManager.EnterHomeScreen(true, true) end,
      shown = function() return not IsHome() and ScreenManager.Exists(HOME_SCREEN) end },
    { name = "raid", window = 1900, open = function() GotoUtil.GotoNormalWindow(1900) end },
    { name = "alliance", window = 1802, dot = 601, open = GotoUtil.GotoAlliance },
    { name = "shop", window = 2301, dot = 701 },
  },
  LeftColumn = {
    { name = "tasks", window = 1128, dot = 101 },
    { name = "chapter", window = 5010, dot = 1001 },
    { name = "sign_in", window = 4117, dot = require("menu.activity_row").SIGN_IN_DOT },
    { name = "rank", window = 2201 },
    { name = "tournament", window = 5803,
      shown = function() return WindowManager.Exists(5803) and RaidsModel.mSCRaidContestInit() ~= nil end },
    { name = "gift_chain", window = 6501,
      shown = function() return CustomizedGiftPackageModel.ContainCustomizedGiftPackage() end },
    { name = "custom_gift", window = 6101, shown = function() return CustomGiftModel.IsOpen(1702) end },
    { name = "new_custom_gift", window = 6104,
      shown = function() return CustomGiftModel.IsOpen(1703) end },
    { name = "seven_day", window = 5901, dot = require("menu.activity_row").SEVEN_DAY_DOT,
      shown = function() return SevenDayGiftModel.CanSign() end },
  },
  RightColumn = {
    { name = "settings", window = 1131 },
    { name = "mail", window = 1134, dot = 401 },
    { name = "chat", window = 2001 },
    { name = "troops", window = 1124, dot = 202 },
    -- While the server has closed the mine war, it says so instead.
    { name = "mines", window = 4109, dot = 802, open = function()
      if not MineBattleModel.IsMineWarClose() then WindowManager.ShowWindow(4109) end
    end },
    { name = "puzzle", window = PUZZLE_WINDOW, dot = require("menu.activity_row").PUZZLE_DOT,
      pattern = "PuzzleTemplate", shown = OnTheBoonsMap, target = ResourceHarvestManager.SetPuzzleTarget,
      ring = PowerExemptionModel.EffectCanShow },
  },
}

-- Makes the nodes, and gives a function that brings them up to date.
function buttons.Build(view)
  local built = {}
  for holder_name, rows in pairs(BUTTONS) do
    local holder = view:Child(holder_name)
    for _, row in ipairs(rows) do
      local node = holder:Child(row.pattern or "Template"):Clone(holder)
      node:SetName("GameButton_" .. row.name)
      view:SetIcon(node:Child("Image_Icon"), "MainUI", "menu_" .. row.name)
      local open = row.open or function() WindowManager.ShowWindow(row.window) end
      -- The step goes on first, so that the window opens as the next step needs it.
      view:OnClick(node, function()
        tapped_in_tutorial = GuideManager.IsGuide()
        if GuideStepOf(row) then GuideManager.Next() end
        open()
      end)
      if row.target then row.target(node) end
      built[row] = node
    end
  end

  view:Listen("ApplicationCMD_UPDATE_SUMMON_DATA", OnSummonData)

  -- The summons that cost no gems, from the start of the session on. The tokens count only
  -- against the pools that take them, so the pools are asked for at once.
  local function CountSummons()
    RedDotManager.SetPoint(SUMMON_DOT, SummonModel.GetFreeSummonBadge())
    view:Delay(SUMMON_COUNT_SECONDS, CountSummons)
  end
  SummonModel.PrefetchSummonInfo()
  CountSummons()

  local function Refresh()
    for row, node in pairs(built) do
      local shown
      if row.shown then shown = row.shown() else shown = row.window ~= nil and WindowManager.Exists(row.window) end
      node:SetActive(shown)
      OfferToGuide(row, node, shown)
      node:Child("Text_Name"):SetText(Tr("main_menu_" .. row.name))
      if row.dot then node:Child("RedDot"):FollowPoint(row.dot) end
      if row.ring then node:Child("Image_Frame/Image_Ring"):SetActive(row.ring()) end
    end
  end
  -- The boon's puzzle comes and goes with its data, and goes when the boon ends.
  for _, event in ipairs({ "PUZZLE_DATA_UPDATE", "PUZZLE_FULL_UPDATE" }) do
    view:Listen("ApplicationCMD_" .. event, Refresh)
  end
  local function CheckPuzzle()
    for row, node in pairs(built) do
      if row.name == "puzzle" and node:IsActive() and not row.shown() then Refresh() end
    end
    view:Delay(PUZZLE_CHECK_SECONDS, CheckPuzzle)
  end
  view:Delay(PUZZLE_CHECK_SECONDS, CheckPuzzle)
  return Refresh
end

return buttons
