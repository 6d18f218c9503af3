-- The buttons of the main menu. Each shows only when the client has the window that it leads to.

local buttons = {}

local HOME_SCREEN, WORLD_MAP = 3, 4

local function IsHome() return ScreenManager.CurrentScreen() == HOME_SCREEN end

-- The tutorial's steps that point at a button, by the button's name. A tap on it while its step
-- runs is the step done.
local GUIDE_STEPS = { summon = { 120002 }, heroes = { 310001, 350001 }, tasks = { 420002 } }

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

-- `name` also names the picture (menu_<name>) and the text (main_menu_<name>). `dot` is a red dot
-- type. `open` and `shown` stand in for opening `window` and for asking whether it exists.
local BUTTONS = {
  BottomBar = {
    { name = "heroes", window = 1202, dot = 301 },
    { name = "bag", window = 1201, dot = 201 },
    { name = "summon", window = 2101, dot = 501 },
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
  },
}

-- Makes the nodes, and gives a function that brings them up to date.
function buttons.Build(view)
  local built = {}
  for holder_name, rows in pairs(BUTTONS) do
    local holder = view:Child(holder_name)
    local template = holder:Child("Template")
    for _, row in ipairs(rows) do
      local node = template:Clone(holder)
      node:SetName("GameButton_" .. row.name)
      view:SetIcon(node:Child("Image_Icon"), "MainUI", "menu_" .. row.name)
      local open = row.open or function() WindowManager.ShowWindow(row.window) end
      -- The step goes on first, so that the window opens as the next step needs it.
      view:OnClick(node, function()
        if GuideStepOf(row) then GuideManager.Next() end
        open()
      end)
      built[row] = node
    end
  end

  return function()
    for row, node in pairs(built) do
      local shown
      if row.shown then shown = row.shown() else shown = row.window ~= nil and WindowManager.Exists(row.window) end
      node:SetActive(shown)
      OfferToGuide(row, node, shown)
      node:Child("Text_Name"):SetText(Tr("main_menu_" .. row.name))
      if row.dot then node:Child("RedDot"):FollowPoint(row.dot) end
    end
  end
end

return buttons
