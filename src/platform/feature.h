// The platform's windows, and what the lower layers ask of it.
#pragma once

void RegisterPlatform();
