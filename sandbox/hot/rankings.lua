-- The rankings: the best players of the world and of this server, and the alliances; and the
-- player's own place, or their alliance's.

local Rankings = {}
Hot_Project.Window_Rank = Rankings

local RANK_WINDOW = 2201
local NORMAL_VIEW = 0
-- What the window is opened from says which list it opens on; the raid arena's and any other
-- opening show the world.
local OPEN_ALLIANCES = 3
local TABS = { global = "Toggle_Global", ["local"] = "Toggle_Local", alliance = "Toggle_Alliance" }

-- What the last answer of the server said, by list.
local lists = { global = {}, ["local"] = {}, alliance = {} }
local own = {}
local open_window = nil

Hot_Project.NetworkFixes.replaces.SCGainRanking = function(ranking)
  lists.global = ranking.rankings2 or {}
  lists["local"] = ranking.rankings4 or {}
  lists.alliance = ranking.leagueRankings2 or {}
  own.global, own["local"], own.alliance = ranking.rankings1, ranking.rankings3, ranking.leagueRankings1
  -- The player's place in the world list is the rank the raid arena shows.
  PlayerModel.SetGlobalRank(own.global and own.global.ranking or 0)
  if open_window then open_window:Refresh() end
end

function Rankings.Register()
  WindowManager.RegistWindow({
    Id = RANK_WINDOW, hotClassName = "Hot_Project.Window_Rank", ResourcePath = "Window_Rank/Window_Rank",
  })
end

function Rankings:IsFullScreen() return true end

function Rankings:OnInit()
  local view = self.view
  self.shown = "global"
  view:OnClick("GameButton_Back", function() self:Leave() end)
  for list, name in pairs(TABS) do
    view:OnToggle(name, function(on)
      if not on then return end
      self.shown = list
      self:Refresh()
    end)
  end
  view:Child("List"):InitList("Item", function(row, index)
    row:SetItemData(lists[self.shown][index + 1], index, NORMAL_VIEW)
    row:SetNameSize(self.name_size)
  end)
  view:Child("AllianceList"):InitList("Item", function(row, index)
    row:SetItemData(lists.alliance[index + 1], index)
  end)
end

-- Back to the window that opened this one, the raid arena or the alliance, if it is to return
-- to one.
function Rankings:Leave()
  WindowMemoryManager.HideWindow(RANK_WINDOW)
end

-- The back key leaves as the back button does.
function Rankings:OnBack() self:Leave() end

function Rankings:OnOpen()
  open_window = self
  local param = self.view:Data()
  local opened = param and param:rankType() or 0
  self.shown = opened == OPEN_ALLIANCES and "alliance" or "global"
  -- The window outlives its openings, and may have been left on another tab.
  self.view:Child(TABS[self.shown]):SetOn(true)
  self:Refresh()
  RankNetManager.RequestAllRankData()
end

function Rankings:OnClose()
  open_window = nil
end

function Rankings:Refresh()
  local rows = lists[self.shown]
  local alliances = self.shown == "alliance"
  local list = alliances and "AllianceList" or "List"
  local own_row = alliances and "OwnAlliance" or "Own"
  local mine = own[self.shown]
  -- Every name of the list, and the player's own below it, at the size of the longest.
  if not alliances then
    self.name_size = MedalRankLook.NameSizeOf(rows)
    if mine then self.name_size = math.min(self.name_size, MedalRankLook.NameSizeOf({ mine })) end
  end
  self.view:Child("Text_Empty"):SetActive(#rows == 0)
  self.view:Child("List"):SetActive(not alliances)
  self.view:Child("AllianceList"):SetActive(alliances)
  self.view:Child(list):SetCount(#rows, true)
  self.view:Child(alliances and "Own" or "OwnAlliance"):SetActive(false)
  self.view:Child(own_row):SetActive(mine ~= nil)
  if mine and alliances then
    self.view:Child(own_row):SetItemData(mine, 0)
  elseif mine then
    self.view:Child(own_row):SetItemData(mine, 0, NORMAL_VIEW)
    self.view:Child(own_row):SetNameSize(self.name_size)
  end
end

return Rankings
