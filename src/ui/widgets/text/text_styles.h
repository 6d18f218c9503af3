// Named text styles, each a JSON object. A font size of 0 is the label's own.
#pragma once

#include <string_view>

// Adjacent literals are joined at compile time, so font, color and material must be string
// literals; size is pasted as it is spelled, without quotes, to make a JSON number.
// STYLE_BLACK_24_RED, for one, gets "name":"STYLE_BLACK_24_RED" and "fontSize":24. Nothing is
// escaped, so a quote or backslash inside an argument would break the JSON.
#define TEXT_STYLE(name, font, color, size, material)                                         \
  static constexpr std::string_view name =                                                    \
      R"({"type":"TextStyle","name":")" #name R"(","fontName":")" font R"(","color":")" color \
      R"(","fontSize":)" #size R"(,"fontStyle":"Normal","material":")" material R"("})"

// The members are static views of literals, so they are used without an object and never dangle.
struct CSS {
  TEXT_STYLE(STYLE_BLACK_18_GLOW, "mnjzy", "0.7686275,0.7215686,0.6078432,1", 0, "UI/Default");
  TEXT_STYLE(STYLE_BLACK_24_NORMAL, "mnjzy", "1,0.9686275,0.8470588,1", 24, "UI/Default");
  TEXT_STYLE(STYLE_BLACK_24_RED, "mnjzy", "0.6941177,0.05490196,0,1", 24, "UI/Default");
  TEXT_STYLE(STYLE_BLACK_24_YELLOW, "mnjzy", "0.9490196,0.7411765,0.1137255,1", 24, "UI/Default");
  TEXT_STYLE(STYLE_BLACK_24_GREEN, "mnjzy", "0.02745098,0.9019608,0.2078431,1", 24, "UI/Default");
  TEXT_STYLE(STYLE_BLACK_24_WHITE, "mnjzy", "0.9960784,0.9960784,0.9960784,1", 24, "UI/Default");
  TEXT_STYLE(STYLE_BLACK_24_PURPLE, "mnjzy", "1,0.02962806,0.8851373,0.5333334", 24, "UI/Default");
  TEXT_STYLE(STYLE_BLACK_24_GRAY, "mnjzy", "0.7450981,0.7882353,0.8117647,1", 24, "UI/Default");
  TEXT_STYLE(STYLE_BLACK_24_BLACK, "mnjzy", "0.3568628,0.3843137,0.4431373,1", 24, "UI/Default");
  TEXT_STYLE(STYLE_BLACK_18_RED_NUMBER, "redNum", "1,1,1,1", 0, "Sprites/Default");
};

#undef TEXT_STYLE
