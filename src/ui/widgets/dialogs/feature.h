#pragma once

// The general dialog windows.
void RegisterDialogs();
