-- What the sample layer begins in the home city once the player is at rest there.

local replaces = {}
Hot_Project.HomeFixes = { replaces = replaces }

local INVITED_WINDOW = 2901
local INVITES_UNLOCKED = 2

-- The invitations, once they are open to the player and the server has not closed them: the notice
-- that they are unlocked, whose button the guide points at first.
local function BeginInvitesGuide()
  if tonumber(ApplicationModel.GetSwitch("invite_function_close")) == 1 then return end
  if InviteModel.IsInviteAccwiz() then
    WindowManager.ShowWindow(INVITED_WINDOW, { type = INVITES_UNLOCKED })
  end
end

-- The pop-ups waiting for an idle city come first. When none is left to show, the city is at
-- rest, and a guide begins if one is due: the forge's conversion once the forge has come to offer
-- one, else the invitations.
replaces["MessageQueueManager.ShowNext"] = function()
  MessageQueueManager.ShowNext()
  if not HomeModel.CheckConvertAccwiz() then BeginInvitesGuide() end
end
