-- What the sample layer says about the heroes of choice, whose help has no body in the client.

local replaces = {}
Hot_Project.SummonFixes = { replaces = replaces }

-- In world units: the tip stands this far below the middle of the button, inside the screen.
local BELOW_THE_BUTTON = 0.3

replaces["Window_SummonOptionalHeros.ShowTip"] = function(button)
  local at = button:WorldPosition()
  TipManager.Instance.ShowCommonTip(Tr("summon_optional_func_desc"), Tr("summon_optional_func_desc_content"),
                           { x = at.x, y = at.y - BELOW_THE_BUTTON })
end
