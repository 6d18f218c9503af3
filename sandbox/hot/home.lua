-- What the sample layer begins in the home city once the player is at rest there.

local replaces = {}
Hot_Project.HomeFixes = { replaces = replaces }

-- The pop-ups waiting for an idle city come first. When none is left to show, the city is at
-- rest, and the guide of the forge's conversion begins if the forge has come to offer one.
replaces["MessageQueueManager.ShowNext"] = function()
  MessageQueueManager.ShowNext()
  HomeModel.CheckConvertAccwiz()
end
