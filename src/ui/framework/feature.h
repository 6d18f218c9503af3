#pragma once

// The framework's components, and the tables of windows and screens.
void RegisterUiFramework();
