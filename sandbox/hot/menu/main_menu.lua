-- The view on the face layer, over the home city and the maps.

local activity_row = require("menu.activity_row")
local buttons = require("menu.buttons")
local offers = require("menu.offers")
local status = require("menu.status")

local MainMenu = {}
Hot_Project.Windows_MainUIScript = MainMenu

local SLIDE_SECONDS = 0.25
-- The counters wait for collected icons to land, but no longer than this.
local LONGEST_FLIGHT_SECONDS = 3
-- Where each part goes to be out of sight. The bottom takes the row of activities above its bar
-- with it, badges and all.
local AWAY = {
  Top = { x = 0, y = 480 }, Bottom = { x = 0, y = -420 },
  Left = { x = -240, y = 0 }, Right = { x = 240, y = 0 }, Offers = { x = 240, y = 0 },
}

function MainMenu:Show(parent)
  if not self.view:IsLoaded() then self.view:Load("Windows_MainUI/Windows_MainUI") end
  self.view:Show(parent)
  self:Refresh()
  MessageQueueManager.CheckMessageQueue()
end

function MainMenu:OnInit()
  status.Bind(self.view)
  self.refresh_buttons = buttons.Build(self.view)
  self.refresh_offers = offers.Build(self.view)
  self.refresh_activities = activity_row.Build(self.view)

  local function On(event, method)
    self.view:Listen("ApplicationCMD_" .. event, function(value) method(self, value) end)
  end
  On("CheckMainUIFunctionBtnOpen", self.Refresh)
  On("SETTING_LANGUAGE_CHANGE", self.Refresh)
  On("CHANGE_PLAYER_INFO", self.RefreshStatus)
  On("SCHumanUpdate", self.RefreshStatus)
  On("REFRESH_TOKEN", self.RefreshStatus)
  On("RemoveRefreshTokenNotify", self.HoldCounters)
  On("HarvestResAnimCallback", self.OnIconLanded)
  On("RelocateBuilding_SetMainUI", self.OnRelocation)
  On("ShowChapterLevelInfo_HideMainUI", self.OnCovered)
  On("ShowQuestLevelInfo_HideMainUI", self.OnCovered)
  On("ShowMineList_HideMainUI", self.OnCovered)
  On("Reset_MainUI", self.Reset)
end

function MainMenu:Refresh()
  self.refresh_buttons()
  self.refresh_offers()
  self.refresh_activities()
  self:RefreshStatus()
end

function MainMenu:RefreshStatus()
  status.ShowPlayer(self.view)
  if not self.hold then status.ShowCounters(self.view) end
end

function MainMenu:HoldCounters()
  if self.hold then self.hold:Stop() end
  self.hold = Delay(LONGEST_FLIGHT_SECONDS, function() self:ReleaseCounters() end)
end

function MainMenu:ReleaseCounters()
  if self.hold then self.hold:Stop() end
  self.hold = nil
  self:RefreshStatus()
end

function MainMenu:OnIconLanded(landing)
  local _, _, is_last = table.unpack(landing)
  if is_last then self:ReleaseCounters() end
end

function MainMenu:Slide(shown, animated)
  for part, away in pairs(AWAY) do
    self.view:Child(part):MoveTo(shown and { x = 0, y = 0 } or away, animated and SLIDE_SECONDS or 0)
  end
end

function MainMenu:OnRelocation(shown) self:Slide(shown, true) end

function MainMenu:OnCovered(args)
  local covered, animated = table.unpack(args)
  self:Slide(not covered, animated)
end

function MainMenu:Reset() self:Slide(true, false) end
