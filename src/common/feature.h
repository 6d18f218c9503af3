#pragma once

// What several features share: the gem dialogs and the jumps between screens.
void RegisterCommon();
