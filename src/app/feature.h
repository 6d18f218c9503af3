#pragma once

// The start window, and the application's services for the script layer.
void RegisterApp();
