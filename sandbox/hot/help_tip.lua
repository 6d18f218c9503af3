-- The help that a button with no body of its own in the client shows: a common tip beside it.

local help_tip = {}

-- The tip with the texts of `title` and `text`, its middle `offset` world units above the middle of
-- the button (below it for a negative offset).
function help_tip.Beside(button, title, text, offset)
  local at = button:WorldPosition()
  TipManager.Instance.ShowCommonTip(Tr(title), Tr(text), { x = at.x, y = at.y + offset })
end

return help_tip
