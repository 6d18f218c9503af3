-- The row of running activities under the top bar: the season pass, the tarot, the puzzle and one
-- icon for each calendar of gifts. Each shows while its activity runs.

local row = {}

local PASS_WINDOW, TAROT_WINDOW, PUZZLE_WINDOW = 3104, 3001, 6801
-- Badges of our own, counted here.
local TAROT_DOT = 9501
-- Also on the puzzle's entry of the right column, on the boon's map.
row.PUZZLE_DOT = 9502
local PUZZLE_DOT = row.PUZZLE_DOT
-- On the sign-in entry of the left column, while a day can be claimed. The entry is there before
-- the sign-in's pop-up is (that waits for the first chapter), and so is its badge.
row.SIGN_IN_DOT = 9503
row.SEVEN_DAY_DOT = 9504  -- On the seven-day gift's entry, while a bought day can be claimed.
local CALENDARS = {
  { kind = 1001, window = 2511 },
  { kind = 1003, window = 2516 },
  { kind = 1005, window = 2532 },
  { kind = 4000, window = 2545 },  -- The alliance's, a window of this layer.
}
local REFRESH_SECONDS = 1
-- The row belongs to the city: on the maps it would lie over the lowest chapters.
local HOME_SCREEN = 3
local PASS_OPEN_POP_UP = 209

local function Now() return PlayerInfoModel.CurrentTimestamp() end

local function PassShown()
  local season = BattlePassModel.BattlePassData()
  if not season or PlayerModel.Level() < BattlePassModel.BATTLEPASS_ICON_APPEAR_LEVEL() then return false end
  local from = season.StartTime // 1000 - BattlePassModel.BATTLEPASS_ICON_APPEAR_BEFORE_SECS()
  return Now() >= from and Now() < season.EndTime // 1000
end

local function TarotShown()
  return ActivityModel.TarotSwitch() and ActivityModel.tarotEndTime() // 1000 > Now()
end

local function CalendarShown(kind)
  local ends = ActivityModel.calendarGiftEndTimeDic()[kind]
  return ends ~= nil and ends.calendarGiftEndTime // 1000 > Now()
    and ActivityModel.todayCalendarGiftDic()[kind] ~= nil
end

local function Icons()
  local icons = {
    -- Its pattern's own component shows it and keeps its badge.
    { name = "pass", window = PASS_WINDOW, pattern = "PassTemplate", shown = PassShown },
    { name = "tarot", window = TAROT_WINDOW, dot = TAROT_DOT, shown = TarotShown, open = ActivityModel.OpenTarot,
      count = function() return (ActivityModel.TarotCanFlop() or ActivityModel.TarotCanAd()) and 1 or 0 end },
    { name = "puzzle", window = PUZZLE_WINDOW, dot = PUZZLE_DOT, shown = PowerExemptionModel.PuzzleButtonState,
      count = function() return PowerExemptionModel.EffectCanShow() and 1 or 0 end },
  }
  for _, calendar in ipairs(CALENDARS) do
    icons[#icons + 1] = { name = "calendar_" .. calendar.kind, window = calendar.window,
      shown = function() return CalendarShown(calendar.kind) end }
  end
  return icons
end

-- Makes the icons, and gives a function that brings them up to date.
function row.Build(view)
  local holder = view:Child("ActivityRow")
  local built = {}
  for _, icon in ipairs(Icons()) do
    local node = holder:Child(icon.pattern or "Template"):Clone(holder)
    node:SetName("GameButton_" .. icon.name)
    view:SetIcon(node:Child("Image_Icon"), "MainUI", "menu_" .. icon.name)
    view:OnClick(node, icon.open or function() WindowManager.ShowWindow(icon.window) end)
    built[#built + 1] = { icon = icon, node = node }
  end

  local function Refresh()
    -- A season that has just opened is announced once, among the other pop-ups.
    if BattlePassModel.IsOpenNoticeDue() then MessageQueueManager.AddMessage(PASS_OPEN_POP_UP, false) end
    for _, each in ipairs(built) do
      local icon, node = each.icon, each.node
      local shown = ScreenManager.CurrentScreen() == HOME_SCREEN and icon.shown()
        and WindowManager.Exists(icon.window)
      if icon.pattern then
        if shown then node:Show() else node:Hide() end
      else
        node:SetActive(shown)
      end
      node:Child("Text_Name"):SetText(Tr("main_menu_" .. icon.name))
      if icon.count then RedDotManager.SetPoint(icon.dot, icon.count()) end
      if icon.dot then node:Child("RedDot"):FollowPoint(icon.dot) end
    end
  end

  local function CountSignIn()
    RedDotManager.SetPoint(row.SIGN_IN_DOT, SignInModel.GetCanFetchDailyInfo() ~= nil and 1 or 0)
  end
  view:Listen("ApplicationCMD_UPDATE_DAILY_REDDOT", CountSignIn)
  CountSignIn()

  local function CountSevenDay()
    local open = SevenDayGiftModel.CanSign() and SevenDayGiftModel.GetCanFetchDailyInfo()
    RedDotManager.SetPoint(row.SEVEN_DAY_DOT, open and 1 or 0)
  end
  view:Listen("ApplicationCMD_UPDATE_SevenDayGift_REDDOT", CountSevenDay)
  CountSevenDay()

  for _, event in ipairs({ "MAIN_UI_GIFT_UPDATE", "RefreshChristmasGift", "PUZZLE_DATA_UPDATE",
                           "PUZZLE_FULL_UPDATE", "SCActivityBattlepassInit", "SCActivityBattlepassUpdate" }) do
    view:Listen("ApplicationCMD_" .. event, Refresh)
  end
  -- End times, the video's cool-down, the boon's start and the next day of either sign-in come
  -- without an event.
  local function Tick()
    Refresh()
    CountSignIn()
    CountSevenDay()
    view:Delay(REFRESH_SECONDS, Tick)
  end
  view:Delay(REFRESH_SECONDS, Tick)
  return Refresh
end

return row
