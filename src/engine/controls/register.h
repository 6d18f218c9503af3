// Makes the controls known to templates.
#pragma once

void RegisterControls();
