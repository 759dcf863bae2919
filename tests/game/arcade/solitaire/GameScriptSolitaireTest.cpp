// The table: the deal, the stock and the waste, the score and the clock, pause, the
// options, the win and its fireworks.
#include <gtest/gtest.h>

#include "game/arcade/solitaire/TurnDeck.h"
#include "platform/engine/Time.h"
#include "platform/media/Renderer.h"
#include "platform/media/TextMesh.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Gui.h"
#include "tests/game/arcade/solitaire/SolitaireFixture.h"

namespace {

// Tests the table's state from deal to win, mostly through `game` and simulated keys, with
// `Frames` and `Seconds` moving the clock. The deal spreads 52 cards over the table, the waste and
// the stock; drawing and turning move them between the last two. Score, clock and pause depend on
// the time scale, which pausing and the options set to 0. A win is noticed on one frame and
// celebrated from the next, so frame counts matter in those tests.
class DealTest : public SolitaireTest {
 protected:
  // Checks the deal by count and by name: 28 on the table, 1 on the waste and 23 in the stock make
  // 52, and 52 different names prove that no card is missing or doubled. The fatal checks leave
  // only this helper, not the test that called it.
  void ExpectFreshDeal() {
    std::set<std::string> seen;
    for (int i = 0; i < 7; ++i) {
      Pile& p = *game->tablePile[i];
      ASSERT_EQ(p.count(), i + 1) << p.getPileName();
      // Pile i holds i + 1 cards, so index i is its top card, the only one that may be face up.
      for (int k = 0; k < p.count(); ++k) EXPECT_EQ(p.cards[k]->isVisible(), k == i) << p.getPileName() << " card " << k;
      for (Card* c : p.cards) seen.insert(c->name());
    }
    ASSERT_EQ(game->wastePile->count(), 1);
    EXPECT_TRUE(game->wastePile->lastCard()->isVisible());
    ASSERT_EQ(game->deckPile->count(), 23);
    for (Card* c : game->deckPile->cards) EXPECT_FALSE(c->isVisible());
    seen.insert(game->wastePile->lastCard()->name());
    for (Card* c : game->deckPile->cards) seen.insert(c->name());
    for (auto& f : game->suitPile) EXPECT_EQ(f->count(), 0);
    EXPECT_EQ(seen.size(), 52u);
    for (auto& c : game->cardList) EXPECT_FALSE(c->hasScored()) << c->name();
  }
};

TEST_F(DealTest, DealsTwentyEightOnTheTableOneOnTheWasteAndTheRestInTheStock) {
  ExpectFreshDeal();
  for (auto& c : game->cardList) EXPECT_EQ(c->body->name(), c->name());
  // A card's object is named by suit number and rank, so "0_1" is suit 0, rank 1.
  EXPECT_NE(GameObject::Find("0_1"), nullptr);  // a diamond ace
  EXPECT_NE(GameObject::Find("3_13"), nullptr);  // a club king
}

TEST_F(DealTest, AResetDealsAfreshFromEveryPileEvenCardsLeftInADrag) {
  Card* ace = CardOf(Suit::Heart, 1);
  // Builds up what a reset has to undo: an ace that has earned its bonus, a foundation in use and
  // some seconds on the clock.
  Put(ace, *game->tablePile[0], true);
  Move(ace, *game->suitPile[1]);
  Seconds(2.5);
  // A run left under the finger by a double click sits in its card's drag pile.
  Card* top = game->tablePile[6]->lastCard();
  // Picked up and not released, the card is in none of the table's piles. A reset that gathered
  // only those would deal 51.
  DragOf(top).PickUp();
  ASSERT_EQ(DragOf(top).dragPile->count(), 1);

  game->resetGame();
  ExpectFreshDeal();
  EXPECT_EQ(DragOf(top).dragPile->count(), 0);
  EXPECT_EQ(game->score, 0);
  EXPECT_EQ(game->actualTime, 0);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(DealTest, SpaceResetsTheGame) {
  // Lets the score fall below zero first, so the 0 after the key comes from the reset.
  Seconds(3.1);
  TapKey(KeyCode::Space);
  EXPECT_EQ(game->score, 0);
  ExpectFreshDeal();
}

TEST_F(SolitaireTest, DrawingTurnsTheStocksTopCardsUpAndTurningBackRestoresTheStock) {
  // A copy, as the stock's own list changes with each draw.
  std::vector<Card*> before = game->deckPile->cards;
  Card* dealt = game->wastePile->lastCard();
  game->drawCard(3);
  ASSERT_EQ(game->wastePile->count(), 4);
  // Cards leave from the end of the list: 23 cards give up indices 22, 21 and 20, and the last
  // drawn, size - 3 = 20, lies on top of the waste.
  EXPECT_EQ(game->wastePile->lastCard(), before[before.size() - 3]);
  EXPECT_TRUE(game->wastePile->lastCard()->isVisible());
  game->drawCard(25);  // more than the stock holds: it just runs out
  EXPECT_EQ(game->deckPile->count(), 0);

  // Turning back reverses the waste, so the drawn cards return to their old indices. The card the
  // deal put there was at the bottom and ends on top of the stock, as the 24th.
  game->turnDeck();
  EXPECT_EQ(game->wastePile->count(), 0);
  ASSERT_EQ(game->deckPile->count(), 24);
  // The stock as it was, and on top the waste's first card (the deal's).
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(game->deckPile->cards[i], before[i]) << i;
  EXPECT_EQ(game->deckPile->lastCard(), dealt);
  for (Card* c : game->deckPile->cards) EXPECT_FALSE(c->isVisible());
}

TEST_F(SolitaireTest, ATouchOnAStockCardDrawsForFreeAndTheEmptyFrameTurnsBackForAHundred) {
  Card* top = game->deckPile->lastCard();
  Move(top, top);
  EXPECT_EQ(game->wastePile->lastCard(), top);
  EXPECT_EQ(game->score, 0);

  // Asks for more than is left to empty the stock, since turning back is done by touching its bare
  // frame.
  game->drawCard(52);
  game->deckPile->frame->GetComponent<TurnDeck>()->OnMouseUp();
  EXPECT_EQ(game->deckPile->count(), 24);
  EXPECT_EQ(game->score, -100);
  Frames(1);
  GameObject* text = GameObject::Find("RisingText(Clone)");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetComponent<TextMesh>()->text, "-100");
  Vector3 frame = game->deckPile->frame->transform().position();
  // The floating text starts a little to the left of the stock's frame and at a smaller z.
  EXPECT_NEAR(text->transform().position().x, frame.x - 0.6f, 1e-4);
  EXPECT_NEAR(text->transform().position().z, frame.z - 1, 1e-4);
}

TEST_F(SolitaireTest, TheScoreFallsEachSecondIntoTheNegativeAndStandsWhilePaused) {
  auto* score = GameObject::Find("scoreDisplay")->GetComponent<TextMesh>();
  auto* time = GameObject::Find("timeDisplay")->GetComponent<TextMesh>();
  // Just past the third second, so three points are gone and the fourth is not yet due.
  Seconds(3.05);
  EXPECT_EQ(game->score, -3);
  EXPECT_EQ(score->text, "Score: -3");
  EXPECT_EQ(time->text, "Time: 3s");

  TapKey(KeyCode::P);
  EXPECT_EQ(game->gameState, GameScriptSolitaire::GameState::pausing);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  EXPECT_FLOAT_EQ(game->pauseTable->transform().position().z, GameScriptSolitaire::kCoverInFront);
  ASSERT_EQ(engine->Subsystem<GuiLayer>().drawn().size(), 1u);
  EXPECT_EQ(engine->Subsystem<GuiLayer>().drawn()[0].texture, game->gamePaused);
  // The score is noted while paused: ten seconds must leave it alone, and two seconds of play must
  // then take exactly two points.
  int stood = game->score;
  Seconds(10);
  EXPECT_EQ(game->score, stood);

  TapKey(KeyCode::P);
  EXPECT_EQ(game->gameState, GameScriptSolitaire::GameState::playing);
  EXPECT_FLOAT_EQ(game->pauseTable->transform().position().z, GameScriptSolitaire::kCoverAway);
  EXPECT_TRUE(engine->Subsystem<GuiLayer>().drawn().empty());
  Seconds(2);
  EXPECT_EQ(game->score, stood - 2);
}

TEST_F(SolitaireTest, TheOptionsDialogStopsTimeUntilItCloses) {
  game->showOptions();
  EXPECT_TRUE(game->optionsDialog->activeSelf());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  int stood = game->score;
  // The dialog holds the score by stopping game time, as pausing does.
  Seconds(5);
  EXPECT_EQ(game->score, stood);
  game->closeOptions();
  EXPECT_FALSE(game->optionsDialog->activeSelf());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(SolitaireTest, TheOverlayIsScaledFromTheReferenceScreen) {
  // The screen size is set before the win brings up the overlay. At 960 by 540 the picture must be
  // drawn at half size, with its middle at 480, 270, the middle of the screen.
  engine->device().screenWidth = 960;
  engine->device().screenHeight = 540;
  TapKey(KeyCode::Q);
  ASSERT_EQ(engine->Subsystem<GuiLayer>().drawn().size(), 1u);
  const GuiTexture& drawn = engine->Subsystem<GuiLayer>().drawn()[0];
  EXPECT_EQ(drawn.texture, game->gameWon);
  EXPECT_FLOAT_EQ(drawn.position.width, game->gameWon.width / 2.0f);
  EXPECT_FLOAT_EQ(drawn.position.height, game->gameWon.height / 2.0f);
  EXPECT_FLOAT_EQ(drawn.position.x + drawn.position.width / 2, 480);
  EXPECT_FLOAT_EQ(drawn.position.y + drawn.position.height / 2, 270);
}

TEST_F(SolitaireTest, SSwitchesTheCardDesign) {
  Card* c = game->wastePile->lastCard();
  // The second set is in use at the start. S goes to the first, with its own back, and pressed
  // again returns to the second.
  EXPECT_EQ(c->front.name, "Textures/Set2/" + c->name());
  TapKey(KeyCode::S);
  EXPECT_EQ(c->front.name, "Textures/Set1/" + c->name());
  EXPECT_EQ(c->back.name, "Textures/hide1");
  TapKey(KeyCode::S);
  EXPECT_EQ(c->front.name, "Textures/Set2/" + c->name());
}

class WinTest : public SolitaireTest {
 protected:
  // `Find` gives one object, so the fireworks are counted over the engine's whole list. Inactive
  // ones are left out; the comparison adds 1 or 0.
  int Count(const std::string& name) const {
    int n = 0;
    for (GameObject* go : engine->Objects()) n += go->name() == name && go->activeInHierarchy();
    return n;
  }
};

TEST_F(WinTest, FullFoundationsWinAndTheFirstFireworksComeOnTheNextFrameThenEveryFourSeconds) {
  // Fills the foundations without any drag: the win must be seen from the piles themselves on the
  // next frame.
  for (int s = 0; s < 4; ++s)
    for (int r = 1; r <= 13; ++r) Put(CardOf(static_cast<Suit>(s), r), *game->suitPile[s], true);
  Frames(1);
  EXPECT_EQ(game->gameState, GameScriptSolitaire::GameState::gamewon);
  EXPECT_EQ(Count("Firework(Clone)"), 0);
  Frames(1);
  ASSERT_EQ(Count("Firework(Clone)"), 4);
  GameObject* first = GameObject::Find("Firework(Clone)");
  EXPECT_NEAR(first->transform().position().x, -3, 1e-5);
  EXPECT_NEAR(first->transform().position().y, -3.5f, 1e-5);
  auto texture = [](GameObject* go) { return go->GetComponent<Renderer>()->sharedMaterial()->mainTexture().name; };
  EXPECT_EQ(texture(first), "Textures/Particles/club");
  EXPECT_EQ(texture(&first->transform().Find("Explosion")->gameObject()), "Textures/Particles/club");

  // Counted from the first burst: at 3.9 s there is one set, at 4.1 s the second has joined it,
  // and at 6.2 s the first has ended while the third, due at 8 s, has not come.
  Seconds(3.9);
  EXPECT_EQ(Count("Firework(Clone)"), 4);
  Seconds(0.2);
  EXPECT_EQ(Count("Firework(Clone)"), 8);
  Seconds(2.1);  // the first set has had its 6 s
  EXPECT_EQ(Count("Firework(Clone)"), 4);
}

TEST_F(WinTest, QWinsAtOnce) {
  // The key wins with the foundations empty. The fireworks still wait for the following frame, and
  // Space starts a new game from the won state.
  TapKey(KeyCode::Q);
  EXPECT_EQ(game->gameState, GameScriptSolitaire::GameState::gamewon);
  EXPECT_EQ(Count("Firework(Clone)"), 0);
  Frames(1);
  EXPECT_EQ(Count("Firework(Clone)"), 4);
  TapKey(KeyCode::Space);
  EXPECT_EQ(game->gameState, GameScriptSolitaire::GameState::playing);
}

TEST_F(SolitaireTest, ExitGameClearsTheArcadeKeysAndGoesBackToTheWorld) {
  // The exit must end in the scene with build index 2, so scenes are added for that index to
  // exist.
  AddScene("a");
  AddScene("b");
  PlayerPrefs::SetInt("isAcradeGame", 1);
  PlayerPrefs::SetInt("AcradeGameAds", 1);
  game->ExitGame();
  Frames(1);
  // The default of -1 tells a key set to 0 from one that was removed.
  EXPECT_EQ(PlayerPrefs::GetInt("isAcradeGame", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("AcradeGameAds", -1), 0);
  EXPECT_EQ(engine->activeScene().buildIndex, 2);
}

}  // namespace
