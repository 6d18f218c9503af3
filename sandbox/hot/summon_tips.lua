-- What the sample layer says about the heroes of choice, whose help has no body in the client.

local help_tip = require("help_tip")

local replaces = {}
Hot_Project.SummonFixes = { replaces = replaces }

-- In world units: the tip stands this far below the middle of the button, inside the screen.
local BELOW_THE_BUTTON = 0.3

replaces["Window_SummonOptionalHeros.ShowTip"] = function(window)
  help_tip.Beside(window:Child("Rect_Top/GameButton_Tip"), "summon_optional_func_desc", "summon_optional_func_desc_content",
                  -BELOW_THE_BUTTON)
end
