/*
 * Holds the game's price, cue and chat lists, each built inside its function on the first call.
 * Callers get a const reference to that one list, which stays valid while the program runs and
 * cannot be changed through it.
 */
#include "game/arcade/billiards/StaticStrings.h"

// The list also bounds what an invitation may carry: its size limits the table number and its
// largest fee the stake. Adding a table widens both checks.
const std::vector<int>& StaticStrings::tableFees() {
  static const std::vector<int> fees = {100, 500, 2500, 10000};
  return fees;
}

const std::vector<StaticStrings::Cue>& StaticStrings::cues() {
  // The row {2, 1, 10, 1000} is 2 power, 1 aim, 10 extra seconds, price 1000. The first row adds
  // nothing and is free.
  static const std::vector<Cue> list = {{0, 0, 0, 0}, {1, 1, 5, 250}, {2, 1, 10, 1000}, {3, 2, 15, 5000}};
  return list;
}

const std::vector<std::string>& StaticStrings::chatMessages() {
  static const std::vector<std::string> list = {"Good Luck", "Nice shot", "Well played", "You're good!", "Thanks",
                                                "Oops",      "Unlucky",   "Nice try",    "Hehe",         "Close!",
                                                "Good Game", "Sorry gotta run", "Nice Cue", "One more game?", "Hello!"};
  return list;
}

// Names, prices and extended messages line up by index: entry 2 is "Emoticons", costs 1000 and
// holds the six faces. A pack must be added at the same place in all three.
const std::vector<std::string>& StaticStrings::chatNames() {
  static const std::vector<std::string> list = {"Rematch", "Motivate", "Emoticons", "Cheers",
                                                "Break",   "Gags",     "Laughing",  "Talking"};
  return list;
}

const std::vector<int>& StaticStrings::chatPrices() {
  static const std::vector<int> list = {100, 500, 1000, 5000, 10000, 25000, 50000, 100000};
  return list;
}

const std::vector<std::vector<std::string>>& StaticStrings::chatMessagesExtended() {
  // The rows differ in length, four texts in the first and six in the others, so use each row's
  // own size.
  static const std::vector<std::vector<std::string>> list = {
      {"Let's play again", "I was so lucky", "Best of 3?", "Epic game!"},
      {"Never give up", "You can do it", "I know you have it in you!", "You play like a pro!", "You can win now!",
       "You're great!"},
      {":)", ":(", ":o", ";D", ":P", ":|"},
      {"Keep it going", "Go opponents!", "Fabulastic", "You're awesome", "Best shot ever", "That was amazing"},
      {"I'll be back in a second", "Give me 2 mins, brb", "I need 5 min break", "That was fun!",
       "Just need 5 min break", "15 min break?"},
      {"OMG", "LOL", "ROFL", "O'RLY?!", "CYA", "YOLO"},
      {"Hahaha!!!", "Ho ho ho!!!", "Mwhahahaa", "Jejeje", "Booooo!", "Muuuuuuuhhh!"},
      {"Yes", "No", "I don't know", "Maybe", "Definitely", "Of course"},
  };
  return list;
}
