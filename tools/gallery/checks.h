// What a player would see as wrong in a picture, whatever the window. Each problem names the node,
// from its window down, says what is wrong and by how much.
#pragma once

#include <set>
#include <string>
#include <vector>

class Label;
class Node;
struct Pixel;
struct Rect;

using Problems = std::vector<std::string>;

// Text keys without a row, unfilled "{0}", mark-up or keys that show as they are, texts that were
// cut or spill out of their box, words that run into the rounded ends of a pill, and texts shrunk
// or scaled too small to read.
void CheckTexts(Node& root, const std::set<std::string>& missing_keys, Problems& problems);
// Of its own size, the least that a dialog's title may shrink to on its ribbon: smaller, it reads
// as small print beside the titles of every other window.
inline constexpr float kLeastTitleScale = 0.85F;
// Labels of one kind side by side, at one path under siblings of one name or of one template (the
// rows of a list, the cells of a grid, the tabs of a row, the buttons of a bar), drawn at scales of
// their own sizes that differ: one that shrank to fit stands smaller than the rest.
void CheckAlikeSizes(Node& root, Problems& problems);
// A short word left alone on the last line of a wrapped text of the game's own, under a much
// longer line, not in what players wrote; and a number that ends a sentence left alone there,
// parted from its word ("level" over "1.").
void CheckLeftOverWords(Node& root, Problems& problems);
// Two texts of words side by side on a line, nearer than a player reads as two things and farther
// than the parts of one phrase: as two captions that nearly touch; a text that runs into or
// touches an icon beside it on its line; and a text on a framed panel that runs into its frame.
void CheckNearTexts(Node& root, Problems& problems);

// Texts that a later opaque panel, band or button of the same window, a message line that rises
// over a dialog, or, on the face, a button of a window that dims nothing beneath it, hides in
// part, and amounts that it hides at all; not those that a panel sliding in over the window hides
// whole.
void CheckCoveredTexts(Node& root, Problems& problems);

// Texts that a clip or the screen's edge cuts, or a clip hides whole, where no scrolling of the
// list that they lie in brings them into view.
void CheckCutTexts(Node& root, Problems& problems);
// In a picture in German: numbers written the English way ("1.5", "50%", "7,430", "2000",
// "100K"), English units ("4m 10s", "Lv5"), and English texts that have a German one.
void CheckGerman(Node& root, Problems& problems);
// In a picture in English: numbers written the German way ("1,5", "50 %", "32.000", "31.12.2024")
// and long whole numbers without their thousands commas ("2400", "x32000").
void CheckEnglish(Node& root, Problems& problems);

// Placeholder and blank sprites.
void CheckSprites(Node& root, Problems& problems);
// The paths of the element badges drawn as round medallions, which tell the elements apart by
// colour alone. With the colour-blind signs on, there should be none: each badge shows its sign.
std::vector<std::string> ElementMedallions(Node& root);

// Buttons whose picture lies partly off the screen, buttons whose words almost touch its side,
// buttons that another one's hit area, in the same window, covers where a player would tap them,
// and buttons that reach over the frame of the window that they stand on.
void CheckButtons(Node& root, Problems& problems);
// A dialog's framed panel that lies on another window's, a corner's studs beside the other's.
void CheckStackedFrames(Node& root, Problems& problems);

// A shown tip that points at something, standing out past the screen's edge.
void CheckTipsOnScreen(Problems& problems);

// Texts beneath a shown tip or dialog that read through its panel: the panel hides too little of
// what it lies over. It draws the screen twice.
void CheckSeeThroughTips(Problems& problems);
// A close button that lies over a title's ribbon, rather than beside it.
void CheckCloseBesideRibbons(Node& root, Problems& problems);
// Two close buttons, of one window or of two, that lie partly over each other, so that a player
// sees two in one place.
void CheckClosesApart(Node& root, Problems& problems);

// Texts that stand out too little from what lies under them, as drawn. It draws the screen twice.
void CheckContrast(Node& root, Problems& problems);
// How bright a colour looks, as light is measured for legibility, and how far two such
// brightnesses stand apart: 1 for none, 21 for black on white.
double Luminance(Pixel pixel);
double ContrastRatio(double a, double b);

// In canvas space: where the lines of a text are drawn, which may be less than its box; and where a
// button's pictures and texts are, inside their clips.
Rect DrawnText(const Label& label);
Rect DrawnPicture(const Node& button);
