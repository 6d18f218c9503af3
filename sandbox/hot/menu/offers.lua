-- The offer column of the main menu: one entry for each kind of gift offer that the player holds,
-- with its icon, its name where the offer gives one, and the time that its soonest offer has left
-- where it runs out. A tap opens the kind's window.

local offers = {}

local REFRESH_SECONDS = 1
-- On the season maps the lower part of the right edge holds the map's ways to the other maps, so
-- the column there ends above them: it shows its first two entries whole where they fit, else the
-- first, and scrolls to the rest.
local MAP_SCREENS = { [4] = true, [5] = true, [8] = true, [9] = true, [10] = true }
local ROOM_ON_MAPS = 376
-- As the entry's template lays it out: the icon, then its name and its time where it has them. The
-- time takes the lines that it needs, one in most languages: an entry not yet made is given one.
local ICON_HEIGHT, NAME_HEIGHT, TIME_HEIGHT, SPACING = 116, 40, 44, 12
local SHOWN_ON_MAPS = 2
-- On the boon's map the right column holds the puzzle's entry as well, one button more (its
-- height and the column's spacing): the offers begin below it, in that much less room.
local PUZZLE_ENTRY = "RightColumn/GameButton_puzzle"
local RIGHT_BUTTON = 144 + 16

-- Makes the column, and gives a function that brings it up to date.
function offers.Build(view)
  local list = view:Child("OfferColumn")
  local size = list:Size()
  local top = list:Position()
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
  local function timeHeight(kind)
    local row = list:Find("Offer_" .. kind)
    return row and row:Child("Text_Time"):PreferredHeight() or TIME_HEIGHT
  end
  local function entryHeight(kind)
    local height = ICON_HEIGHT
    if GiftWindows.CaptionOf(kind) ~= "" then height = height + NAME_HEIGHT end
    if GiftWindows.TimeLeftText(kind) ~= "" then height = height + timeHeight(kind) end
    return height
  end
  -- The leading entries, at most `most` of them, that fit whole in `room`, with the spacing
  -- between them; the first one at least, cut to the room. Also whether all of them fit.
  local function wholeEntries(room, most)
    local height = 0
    for i = 1, math.min(most, #kinds) do
      local more = entryHeight(kinds[i]) + (i > 1 and SPACING or 0)
      if i > 1 and height + more > room then return height, false end
      height = height + more
    end
    return math.min(height, room), height <= room and most >= #kinds
  end
  -- On a map, the first entries above the ways to the other maps. In the city, the whole room
  -- while all entries fit in it, so that the column keeps its place; else it ends after the last
  -- entry that it shows whole, rather than show one cut in half over the city.
  local function columnHeight(on_map, below)
    if on_map then return (wholeEntries(ROOM_ON_MAPS - below, SHOWN_ON_MAPS)) end
    local height, all = wholeEntries(size.y, #kinds)
    return all and size.y or height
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

  -- The rows are made again only when the kinds change; the times are written every time, before
  -- the column is sized by the entries that they make.
  local function refresh()
    local on_map = MAP_SCREENS[ScreenManager.CurrentScreen()]
    local held = GiftWindows.HeldKinds()
    GiftModel.SetMainUILeftGiftCount(#held)
    local changed = #held ~= #kinds
    for i, kind in ipairs(held) do changed = changed or kinds[i] ~= kind end
    kinds = held
    if changed then
      list:SetCount(#kinds, false)
    else
      for _, kind in ipairs(kinds) do
        local row = list:Find("Offer_" .. kind)
        if row then fillTime(row, kind) end
      end
    end
    local below = on_map and view:Child(PUZZLE_ENTRY):IsActive() and RIGHT_BUTTON or 0
    list:SetPosition({ x = top.x, y = top.y - below })
    list:SetSize({ x = size.x, y = columnHeight(on_map, below) })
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
