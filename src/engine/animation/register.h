// Makes the animation components known to templates.
#pragma once

void RegisterAnimation();
