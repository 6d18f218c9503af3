// What the script layer may call of the platform.
#pragma once

void ExposePlatform();
