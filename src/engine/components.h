// Makes the engine's drawing, text and layout components known to templates.
#pragma once

void RegisterDrawingComponents();
