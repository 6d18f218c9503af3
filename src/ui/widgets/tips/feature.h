#pragma once

// The toasts, the dialogs of the top layer and the common tip.
void RegisterTips();
