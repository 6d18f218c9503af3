-- The bag: the player's items in a grid. A tap uses an item, or else explains it.

local Bag = {}
Hot_Project.Window_Bag = Bag

local BAG_WINDOW, COLUMNS = 1201, 5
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
  view:Child("List"):InitList("Item", function(row, index) self:FillRow(row, index) end)
end

function Bag:OnOpen()
  ItemModel.Watch(self.view, function() self:Refresh(false) end)
  self:Refresh(true)
end

function Bag:OnClose()
  ItemModel.ClearNewState()
end

function Bag:Refresh(from_start)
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
  self.view:OnClick(cell, function()
    local use = USES[row.useType] or row.type == USABLE and OTHER_USE
    if use then return use(item) end
    Items.ShowTip(row.sn, cell)
  end)
end

return Bag
