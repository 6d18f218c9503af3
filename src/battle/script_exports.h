// What the script layer's team editor, battle and contests may call.
#pragma once

void ExposeBattleToScripts();
