/*
 * Gathers the billiard game's fixed values in one struct whose data and functions are all static,
 * so it is used without an object. Numbers and switches are compile-time constants, and the texts
 * are inline, so all files that include the header share one copy. The lists are reached through
 * functions instead, which build them on first use.
 */
#pragma once
// The billiard front end's settings: service identifiers (empty: no backend is
// connected), rewards, advert switches and every text the match and its rules show.
#include <string>
#include <vector>

struct StaticStrings {
  static inline const std::string PlayFabTitleID;
  static inline const std::string RealtimeAppID;
  static inline const std::string RealtimeChatID;
  static inline const std::string androidAdUnitID;
  static inline const std::string iosAdUnitID;
  static inline const std::string facebookShareLinkAndroid;
  static inline const std::string facebookShareLinkAppStore;
  static inline const std::string facebookShareLinkTitle;
  static inline const std::string facebookInviteMessage;

  // Equal to the lowest table fee, so these coins pay for one game at the first table. Two rewards
  // of 50 cover the same fee.
  static constexpr int initCoinsCount = 100;
  static constexpr int rewardForVideoAd = 50;
  static constexpr int rewardCoinsForFriendInvite = 50;
  static constexpr int rewardCoinsForShareViaFacebook = 50;
  // These switches are fixed at compile time; changing one takes a rebuild of the code that
  // includes this header.
  static constexpr bool showAdOnSelectTableScene = true;
  static constexpr bool showAdOnGameOverScene = false;
  static constexpr bool showAdOnStoreScene = false;
  static constexpr bool showAdOnFriendsScene = false;
  static constexpr bool showAdWhenLeaveGame = false;
  static constexpr bool hideCoinsTabInShop = false;

  static inline const std::string faultCueBallDidntStrike = "Cue ball didn't strike another ball";
  static inline const std::string failedToHitStriped = "You failed to hit striped ball";
  static inline const std::string failedToHitSolid = "You failed to hit solid ball";
  static inline const std::string failedToHit8Ball = "You failed to hit 8 ball";
  static inline const std::string potedCueBall = "You poted cue ball";
  static inline const std::string invalidStrike = "Invalid Strike";
  static inline const std::string invalidShotNoBandContact = "No balls hit the ray after first contact";
  // This text, opponentIsBreaking and opponentCalledPocket have no subject and read correctly only
  // after a name, as in "Player 1 ran out of time".
  static inline const std::string runOutOfTime = "ran out of time";
  // The room event handler adds a space and the number of seconds, so the text must not end in a
  // space of its own.
  static inline const std::string waitingForOpponent = "Waiting for your opponent";
  static inline const std::string youAreBreaking = "You are breaking, good luck";
  static inline const std::string opponentIsBreaking = "is breaking";
  static inline const std::string IWantPlayAgain = "I want to play again!";
  static inline const std::string cantPlayRightNow = "Can't play right now";
  static inline const std::string callPocket = "Call Pocket";
  static inline const std::string opponentCalledPocket = "called pocket";
  static inline const std::string offlineModePlayer1Name = "Player 1";
  static inline const std::string offlineModePlayer2Name = "Player 2";
  // The same number feeds the countdown and the bubble's text, "Waiting for your opponent 45", so
  // both start from one value.
  static constexpr int realtimeDisconnectTimeout = 45;

  // The entry fee of each table design, in the order of the tables' pictures.
  static const std::vector<int>& tableFees();
  // The cue shop's cues by index: extra power, aim and seconds, and the price.
  struct Cue {
    // The rows in cues() fill these members by position. All four are ints, so a changed order
    // would still compile and silently mix up the values.
    int power, aim, time, price;
  };
  // The size of this list is the limit for the cue index an opponent sends, which must be from 0
  // to size minus 1.
  static const std::vector<Cue>& cues();

  static const std::vector<std::string>& chatMessages();
  // This list, chatPrices and chatMessagesExtended share one index per chat pack; chatMessages
  // stands apart with its own.
  static const std::vector<std::string>& chatNames();
  static const std::vector<int>& chatPrices();
  static const std::vector<std::vector<std::string>>& chatMessagesExtended();
};
