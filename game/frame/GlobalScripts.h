#pragma once
// Five global values kept from the original start-up code; nothing reads them later.
struct GlobalScripts {
  static inline int currentIndex = 1;
  static inline int levelNo = -1;
  static inline int currentLevelIndex = 0;
  static inline bool timeOver = false;
  static inline bool gameStarted = false;
};
