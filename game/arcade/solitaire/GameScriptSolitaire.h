#pragma once
// The solitaire table: its 13 piles and 52 cards, the stock's rules, the score that falls
// each second, pause, win and the fireworks. Nothing of it is stored.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/arcade/solitaire/Card.h"
#include "game/arcade/solitaire/Pile.h"
#include "platform/engine/Component.h"
#include "platform/engine/Prefab.h"
#include "platform/media/Material.h"
#include "platform/media/TextMesh.h"

class GameScriptSolitaire : public Behaviour {
 public:
  enum class GameState { playing = 0, pausing = 1, gameover = 2, gamewon = 3 };

  static inline Ref<GameScriptSolitaire> instance;

  // Scene content: the templates of a card (with its DragCard), a pile frame, a firework
  // (with a child "Explosion") and the rising score text.
  Prefab cardTemplate, pileTemplate, fireworkTemplate, risingTextTemplate;
  Ref<TextMesh> timeDisplay, scoreDisplay;
  Texture gamePaused, gameWon;
  Ref<GameObject> pauseTable, optionsDialog;

  std::unique_ptr<pileDeck> deckPile;
  std::unique_ptr<pileWaste> wastePile;
  std::array<std::unique_ptr<pileTable>, 7> tablePile;
  std::array<std::unique_ptr<pileSuit>, 4> suitPile;
  std::vector<std::unique_ptr<Card>> cardList;
  bool isUpdateNeccessary = false;
  int score = 0;
  int actualTime = 0;
  float timer = 0;
  float timerInterval = 1;
  GameState gameState = GameState::playing;
  int deckSet = 1;
  int cardsToDraw = 1;
  bool redrawAllowed = true;

  void Start() override;
  void Update() override;

  // Buttons and options of the scene.
  void showOptions();
  void closeOptions();
  void allowRedraw(bool allowed) { redrawAllowed = allowed; }
  bool isRedrawAllowed() const { return redrawAllowed; }
  void setCardsToDraw(int n) { cardsToDraw = n; }
  void ExitGame();

  // Used by the cards. The target of a drop on `hit`: one of the 13 piles by name, or the
  // pile of the card hit; false for anything else.
  bool getTargetPile(GameObject& hit, Pile*& pile, Card*& card);
  Pile* getPile(const std::string& name);
  void drawCard(int n);
  void turnDeck();
  void alterScore(int delta) { score += delta; }
  void fireUpdate() { isUpdateNeccessary = true; }
  // The score text that rises from `at` ("+25", "-100").
  void showRisingText(const std::string& text, Vector3 at);
  void showSparkle(Vector3 at);

  void resetGame();
  void generateCards();
  void shuffleCards() { deckPile->shuffle(); }
  void distributeCards();
  void setCardDeck(int deck);
  void redrawPiles();
  // Every pile and every drag pile, for the rules that must reach all of them.
  std::vector<Pile*> allPiles();

  static constexpr float kCoverInFront = -1;
  static constexpr float kCoverAway = 10;

 private:
  void createPiles();
  void initGame();
  void updatePlaying();
  void pause(bool paused);
  void showFireworks();
  void drawOverlay();
  bool allFoundationsFull() const;
  void moveCover(float z);
};
