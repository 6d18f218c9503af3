-- What the sample layer decides in the client's first tutorial.

local replaces = {}
Hot_Project.TutorialFixes = { replaces = replaces }

local LAST_TUTORIAL_STEP = 1000000

local function InTutorial() return GuideManager.IsGuide() and GuideManager.Id() <= LAST_TUTORIAL_STEP end

-- The tutorial's ascension goes through the rank-up preview, which shows the next rank beside the
-- present one. Elsewhere the client chooses the window.
replaces["HeroActions.OpenAscension"] = function(hero)
  if not InTutorial() then return false end
  HeroActions.OpenRankUpPreview(hero)
  return true
end
