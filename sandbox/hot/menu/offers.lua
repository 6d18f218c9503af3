-- The offer column of the main menu: one entry for each kind of gift offer that the player holds,
-- with its icon, its name where the offer gives one, and the time that its soonest offer has left
-- where it runs out. A tap opens the kind's window.

local offers = {}

local REFRESH_SECONDS = 1
-- On the season maps the lower part of the right edge holds the map's ways to the other maps, so
-- the column shows two entries there (170 high, 12 apart) and scrolls to the rest.
local MAP_SCREENS = { [4] = true, [5] = true, [8] = true, [9] = true, [10] = true }
local HEIGHT_ON_MAPS = 2 * 170 + 12

-- Makes the column, and gives a function that brings it up to date.
function offers.Build(view)
  local list = view:Child("OfferColumn")
  local size = list:Size()
  local kinds = {}
  local known = {}
  -- A text shows only when it says something, and the entry shrinks around what is left.
  local function show(label, text)
    label:SetText(text)
    label:SetActive(text ~= "")
  end
  local function fillTime(row, kind)
    show(row:Child("Text_Time"), GiftWindows.TimeLeftText(kind))
  end
  list:InitList("Item", function(row, index)
    local kind = kinds[index + 1]
    row:SetName("Offer_" .. kind)
    local icon = GiftWindows.IconOf(kind)
    if icon ~= "" then view:SetIcon(row:Child("Image_Icon"), "MainUI", icon) end
    show(row:Child("Text_Name"), GiftWindows.CaptionOf(kind))
    fillTime(row, kind)
    view:OnClick(row, function() GiftWindows.ShowKind(kind) end)
  end)

  -- The rows are made again only when the kinds change; the times are written every time.
  local function refresh()
    local on_map = MAP_SCREENS[ScreenManager.CurrentScreen()]
    list:SetSize({ x = size.x, y = on_map and HEIGHT_ON_MAPS or size.y })
    local held = GiftWindows.HeldKinds()
    GiftModel.SetMainUILeftGiftCount(#held)
    local changed = #held ~= #kinds
    for i, kind in ipairs(held) do changed = changed or kinds[i] ~= kind end
    kinds = held
    if changed then return list:SetCount(#kinds, false) end
    for _, kind in ipairs(kinds) do
      local row = list:Find("Offer_" .. kind)
      if row then fillTime(row, kind) end
    end
  end
  local function tick()
    refresh()
    view:Delay(REFRESH_SECONDS, tick)
  end
  -- A kind that comes has queued its pop-up, which shows once the player is idle at home.
  view:Listen("ApplicationCMD_MAIN_UI_GIFT_UPDATE", function()
    refresh()
    local new = false
    for _, kind in ipairs(kinds) do
      new = new or not known[kind]
      known[kind] = true
    end
    if new then MessageQueueManager.CheckMessageQueue() end
  end)
  tick()
  return refresh
end

return offers
