-- The bag: the player's items in a grid, and their troops in a list of large cards. A tap uses an
-- item, or else explains it; a troop's card opens the troop.

local Bag = {}
Hot_Project.Window_Bag = Bag

local BAG_WINDOW, COLUMNS = 1201, 5
local BAG_DOT = 201  -- The bag's badge: what is new in it. The server knows the kind by it too.
local BATTLE, USABLE = 1, 5

local TABS = {
  Toggle_Usable = function(row) return row.type == USABLE end,
  Toggle_Battle = function(row) return row.type == BATTLE end,
  Toggle_Materials = function(row) return row.type ~= USABLE and row.type ~= BATTLE end,
}

local function Dialog(window)
  return function(item) Items.OpenUseDialog(window, item:ID()) end
end

-- By use type.
local USES = {
  [8] = Dialog(3101), [9] = Dialog(3101), [30] = Dialog(3101),
  [17] = Dialog(3307), [18] = Dialog(3307),
  [28] = Heroes.OpenListToLevelUp, [29] = Heroes.OpenListToAscend,
}
local OTHER_USE = Dialog(3109)

-- The client leaves the layer the answer to a use; a refusal is said, and a use taken is confirmed
-- by the window that sent it.
local replaces = {}
Hot_Project.ItemFixes = { replaces = replaces }

function replaces.SCItemUse(reply)
  if not reply.result then TipManager.Instance.ShowErrorTip("use_item_refused") end
  Items.AnswerUse(reply.result)
end

function Bag.Register()
  WindowManager.RegistWindow({
    Id = BAG_WINDOW, hotClassName = "Hot_Project.Window_Bag", ResourcePath = "Window_Bag/Window_Bag",
  })
end

function Bag:IsFullScreen() return true end

function Bag:OnInit()
  local view = self.view
  self.entries, self.accepts = {}, TABS.Toggle_Usable
  view:OnClick("GameButton_Back", function() view:Close() end)
  for name, accepts in pairs(TABS) do
    view:OnToggle(name, function(on)
      if not on then return end
      self.accepts = accepts
      self:Refresh(true)
    end)
  end
  view:OnToggle("Toggle_Troops", function(on) self:ShowTroops(on) end)
  view:Child("List"):InitList("Item", function(row, index) self:FillRow(row, index) end)
  view:Child("TroopList"):InitList("TroopRow", function(row, index) self:FillTroop(row, index) end)
end

function Bag:OnOpen()
  ItemModel.Watch(self.view, function() self:Refresh(false) end)
  self:Refresh(true)
end

-- What the player has seen here is no longer new, and the badge on the way in goes out; the server
-- is told, so that it stays out when the game starts again.
function Bag:OnClose()
  ItemModel.ClearNewState()
  RedDotManager.SetPoint(BAG_DOT, 0)
  CommonUtil.ClearRedPoint(BAG_DOT)
end

function Bag:Refresh(from_start)
  -- The troops' cards are filled again too: what they show may have changed while it was closed.
  if self.view:Child("TroopList"):IsActive() then return self:ShowTroops(true, from_start) end
  local entries = {}
  for _, item in ipairs(ItemModel.GetAllValues()) do
    local row = item:ConfItem()
    if row and item:Num() > 0 and self.accepts(row) then
      entries[#entries + 1] = { item = item, row = row }
    end
  end
  table.sort(entries, function(a, b)
    if a.row.star ~= b.row.star then return a.row.star > b.row.star end
    return a.row.sn < b.row.sn
  end)
  self.entries = entries
  self.view:Child("Text_Empty"):SetActive(#entries == 0)
  self.view:Child("List"):SetCount((#entries + COLUMNS - 1) // COLUMNS, from_start)
end

-- The troops, the best first.
function Bag:ShowTroops(on, from_start)
  local view = self.view
  view:Child("List"):SetActive(not on)
  view:Child("TroopList"):SetActive(on)
  if not on then return end
  local troops = {}
  for _, troop in ipairs(TroopModel.GetAllValues()) do troops[#troops + 1] = troop end
  table.sort(troops, function(a, b)
    if a:Star() ~= b:Star() then return a:Star() > b:Star() end
    if a:Level() ~= b:Level() then return a:Level() > b:Level() end
    return a:ID() < b:ID()
  end)
  self.troops = troops
  view:Child("Text_Empty"):SetActive(#troops == 0)
  view:Child("TroopList"):SetCount(#troops, from_start ~= false)
end

function Bag:FillTroop(row, index)
  local troop = self.troops[index + 1]
  if not troop then return end
  local card = TroopsItemForBagScript.Of(row) or TroopsItemForBagScript.GetTroopsItemForBag(row)
  card:InitUI(troop)
end

function Bag:FillRow(row, index)
  for column, cell in ipairs(row:Children()) do
    local entry = self.entries[index * COLUMNS + column]
    cell:SetActive(entry ~= nil)
    if entry then self:FillCell(cell, entry.item, entry.row) end
  end
end

function Bag:FillCell(cell, item, row)
  cell:SetName("Cell_" .. row.sn)
  self.view:SetIcon(cell, "Item", "reward_slot_" .. math.min(row.star, 5))
  self.view:SetIcon(cell:Child("Image_Icon"), "Item", row.icon)
  cell:Child("Text_Count"):SetText(NumHelper.ToNumberString(item:Num()))
  for i, star in ipairs(cell:Child("Rect_Stars"):Children()) do star:SetActive(i <= row.star) end
  self.view:OnClick(cell, function()
    local use = USES[row.useType] or row.type == USABLE and OTHER_USE
    if use then return use(item) end
    Items.ShowTip(row.sn, cell)
  end)
end

return Bag
