// Adds the campaign and the activity stages to the game.
#pragma once

void RegisterCampaign();
