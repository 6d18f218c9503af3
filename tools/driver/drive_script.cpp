/*
 * Turns a text script into calls on a Driver. PlayScript goes through the script line by line,
 * SplitWords breaks a line into words and ReadStep makes a closure of them; once the last line is
 * understood, the closures run in order. A misspelt verb or number therefore stops the script
 * before the game has moved. Errors from both phases leave as a DriverError that names the line.
 */
#include "tools/driver/drive_script.h"

#include <charconv>
#include <iomanip>
#include <sstream>

#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "sandbox/server/rules/alliance_war.h"
#include "sandbox/server/sandbox.h"
#include "tools/driver/driver.h"
#include "tools/driver/monkey.h"

// The header's extern declaration gives this constant external linkage, which const alone would
// not. The verbs and their arguments have to match ReadStep.
const std::string_view kDriveScriptHelp =
    R"(Steps, one a line ("quotes" hold blanks, # begins a comment):
  launch [SETTINGS.json]     start at the splash; without it the script starts logged in
  newcomer                   before the first login: new accounts play the first tutorial
  login | restart            play on to the home screen | quit, and log in again
  at-war                     the player joins an alliance that is at war
  open ID | screen ID        show a window | a screen
  click NODE | hold NODE SECONDS | type NODE TEXT | drag NODE DX DY | back
  wait SECONDS               let game time pass
  expect NODE [TEXT]         it is shown, or will be soon, and its text contains TEXT
  expect-no NODE             it is gone, or will be soon
  shot FILE.png | tree       save a picture | print the active nodes
  monkey SEED ACTIONS [NODE] play at random, from where NODE on the city's menu leads
A NODE is a name or a path: GameButton_Close, Window_Bag/Item[2], "text=Log in".)";

namespace {

using Words = std::vector<std::string>;
using Step = std::function<void()>;

Words SplitWords(std::string_view line) {
  std::istringstream in{std::string(line)};
  Words words;
  // A # begins a comment only where a word would start, so a#b stays one word. Quotes likewise
  // count only at a word's start: "text=Log in" is one word, but text="Log in" is two. At the end
  // of the line the read fails, which ends the loop.
  for (std::string word; (in >> std::ws).peek() != '#' && in >> std::quoted(word);) {
    words.push_back(word);
  }
  return words;
}

template <class T>
T Number(const std::string& word) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up: from_chars stops at the x of 3x, or at the point of 1.5 when T
  // is int, and the string's terminating zero marks the proper end. It also accepts inf and nan
  // for floating types, which the last test refuses.
  if (error != std::errc{} || *end != '\0' || !std::isfinite(value)) {
    throw DriverError(word + " is not a number");
  }
  return value;
}

// Picks a step by its verb and number of words and converts the arguments at once, so that bad
// ones are reported while reading. The closures run after this call has returned, so they copy the
// words and refer only to objects the caller owns.
Step ReadStep(Driver& player, const Words& words, std::ostream& out, std::ostream* diary) {
  const auto is = [&](std::string_view verb, size_t arguments) {
    return words.front() == verb && words.size() == arguments + 1;
  };
  // A call through a member pointer cannot use default arguments, so everything the method takes
  // is listed, a Payload included.
  const auto call = [&](auto method, auto... arguments) -> Step {
    return [&player, method, arguments...] { (player.*method)(arguments...); };
  };
  // The step keeps its own copy of the condition, because it is played long after the lambda
  // passed in here is gone.
  const auto expect = [&](std::function<bool()> condition, std::string what) -> Step {
    return [&player, condition, what] { player.WaitUntil(condition, what); };
  };
  const std::string node = words.size() > 1 ? words[1] : "";

  if (is("launch", 0)) return call(&Driver::Launch);
  if (is("launch", 1)) {
    // The file is read along with the script, and the step keeps its contents.
    return [&player, settings = ReadFile(words[1])] {
      player.UseSettings(settings);
      player.Launch();
    };
  }
  // Sets the world's flag and launches nothing. PlayScript puts no login ahead of it, so a script
  // that begins this way needs its own launch or login.
  if (is("newcomer", 0)) return [&player] { player.Server().GetWorld().first_tutorial = true; };
  if (is("login", 0)) return call(&Driver::LogIn);
  if (is("restart", 0)) return call(&Driver::Restart);
  if (is("at-war", 0)) {
    return [&player] {
      player.Give([](sandbox::Player& account) { sandbox::FoundSampleWarAlliance(account, true); });
    };
  }
  if (is("open", 1)) return call(&Driver::Open, Number<int>(words[1]), Payload());
  if (is("screen", 1)) return call(&Driver::OpenScreen, Number<int>(words[1]), Payload());
  if (is("click", 1)) return call(&Driver::Click, node);
  if (is("hold", 2)) return call(&Driver::Hold, node, Number<double>(words[2]));
  if (is("type", 2)) return call(&Driver::Type, node, words[2]);
  if (is("drag", 3)) {
    return call(&Driver::Drag, node, Vec2(Number<float>(words[2]), Number<float>(words[3])));
  }
  if (is("back", 0)) return call(&Driver::Back);
  if (is("wait", 1)) return call(&Driver::Wait, Number<double>(words[1]));
  if (is("shot", 1)) return call(&Driver::Shot, words[1]);
  // Both player and out are references, so the closure refers to the caller's objects and stays
  // valid after this function returns.
  if (is("tree", 0)) return [&] { out << player.Tree(); };
  if (is("expect", 1)) return expect([&player, node] { return player.Sees(node); }, node);
  if (is("expect-no", 1)) {
    return expect([&player, node] { return !player.Sees(node); }, node + " to go");
  }
  if (is("expect", 2)) {
    // Sees is asked first, so that no text is requested of a node that is not shown.
    const auto reads = [&player, node, text = words[2]] {
      return player.Sees(node) && player.TextOf(node).find(text) != std::string::npos;
    };
    return expect(reads, fmt::format("{} to read \"{}\"", node, words[2]));
  }
  if (is("monkey", 2) || is("monkey", 3)) {
    return [&player, seed = Number<unsigned>(words[1]), actions = Number<int>(words[2]),
            button = words.size() > 3 ? words[3] : "", diary] {
      // Made when the step is played, so a second monkey line starts afresh from its own seed.
      Monkey monkey(player, seed);
      if (!button.empty()) monkey.PlayFrom(button);
      if (diary) monkey.SayAloud(*diary);
      monkey.Play(actions);
    };
  }
  // Reached by an unknown verb and by a known one with the wrong number of words: a bare click
  // reports that no step "click" takes 0 word(s).
  throw DriverError(fmt::format("no step \"{}\" takes {} word(s)", words[0], words.size() - 1));
}

}  // namespace

void PlayScript(Driver& player, std::string_view script, std::string_view name, std::ostream& out,
                std::ostream* diary) {
  // Holds the line being read and later the line being played. It lives outside the try so that
  // the handler can name it.
  int line = 0;
  try {
    std::vector<std::pair<int, Step>> steps;
    for (const std::string_view text : Split(script, '\n')) {
      ++line;
      const Words words = SplitWords(text);
      if (words.empty()) continue;
      const bool starts_itself = words[0] == "launch" || words[0] == "newcomer";
      // The added login carries the first step's line number, so its failure is reported there. A
      // launch further down does not prevent it.
      if (steps.empty() && !starts_itself) steps.emplace_back(line, [&] { player.LogIn(); });
      steps.emplace_back(line, ReadStep(player, words, out, diary));
    }
    for (const auto& [number, step] : steps) {
      line = number;
      step();
    }
  } catch (const std::exception& error) {
    throw DriverError(fmt::format("{}:{}: {}", name, line, error.what()));
  }
}
