// Paints a sprite recipe: layers of shapes, emoji and words, each with a place and a finish.
#pragma once

#include "engine/graphics/bitmap.h"
#include "engine/template/markup.h"

class Lettering;

// `recipe` is the outermost layer, with styles already applied. Throws ContentError.
Bitmap PaintRecipe(const Markup& recipe, int width, int height, Lettering& lettering);
