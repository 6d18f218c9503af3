// The question a production row asks before the last unit of its queue is taken off.
#pragma once

#include <string>
#include <tuple>

#include "core/language_manager.h"
#include "player/model/player_model.h"
#include "tests/support/played_game.h"

// The keep button's label in each language.
struct KeepLabel {
  const char* english;
  const char* german;
};

// A tap on `take_off` asks the question; in English and in German its buttons say what they do:
// the one that stops reads apart from a dialog's common cancel, the other names the work it keeps
// and reads apart from the stop button and from a dialog's common confirm. The keep button closes
// the question each time; the language is English again afterwards.
inline void ExpectTheStopQuestionToNameWhatItDoes(Driver& player, const std::string& take_off,
                                                  KeepLabel keep_label) {
  for (const auto& [language, stop, keep] :
       {std::tuple{"en", "Stop", keep_label.english}, {"de", "Stoppen", keep_label.german}}) {
    SCOPED_TRACE(language);
    PlayerModel::Instance().SetLanguageSetting(language);
    player.Click(take_off);
    ASSERT_TRUE(player.IsOpen(WindowType::Window_TwiceNotarize));
    const std::string stop_text = player.TextOf("GameButton_Cancel/Text_Cancel");
    const std::string keep_text = player.TextOf("GameButton_Notarize/Text_Notarize");
    EXPECT_EQ(stop_text, stop);
    EXPECT_EQ(keep_text, keep);
    EXPECT_NE(stop_text, Tr("UI_Window_TwiceNotarize_04"));
    EXPECT_NE(keep_text, stop_text);
    EXPECT_NE(keep_text, Tr("UI_Window_TwiceNotarize_05"));
    player.Click("GameButton_Notarize");
    EXPECT_FALSE(player.IsOpen(WindowType::Window_TwiceNotarize));
  }
  PlayerModel::Instance().SetLanguageSetting("en");
}
