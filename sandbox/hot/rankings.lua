-- The rankings: the best players of the world and of this server, and the player's own place.

local Rankings = {}
Hot_Project.Window_Rank = Rankings

local RANK_WINDOW = 2201
local NORMAL_VIEW = 0

-- What the last answer of the server said, by list.
local lists = { global = {}, ["local"] = {} }
local own = {}
local open_window = nil

Hot_Project.NetworkFixes.replaces.SCGainRanking = function(ranking)
  lists.global = ranking.rankings2 or {}
  lists["local"] = ranking.rankings4 or {}
  own.global, own["local"] = ranking.rankings1, ranking.rankings3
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
  view:OnClick("GameButton_Back", function() view:Close() end)
  for name, list in pairs({ Toggle_Global = "global", Toggle_Local = "local" }) do
    view:OnToggle(name, function(on)
      if not on then return end
      self.shown = list
      self:Refresh()
    end)
  end
  view:Child("List"):InitList("Item", function(row, index)
    MedalRankItem.SetItemData(row, lists[self.shown][index + 1], index, NORMAL_VIEW)
  end)
end

function Rankings:OnOpen()
  open_window = self
  self:Refresh()
  RankNetManager.RequestAllRankData()
end

function Rankings:OnClose()
  open_window = nil
end

function Rankings:Refresh()
  local rows = lists[self.shown]
  self.view:Child("Text_Empty"):SetActive(#rows == 0)
  self.view:Child("List"):SetCount(#rows, true)
  local mine = own[self.shown]
  self.view:Child("Own"):SetActive(mine ~= nil)
  if mine then MedalRankItem.SetItemData(self.view:Child("Own"), mine, 0, NORMAL_VIEW) end
end

return Rankings
