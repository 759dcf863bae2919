// Moving cards by touch: what a press picks up, where a drop may put it, the foundation
// bonus, the turned card and the click window.
#include <gtest/gtest.h>

#include "platform/media/TextMesh.h"
#include "tests/game/arcade/solitaire/SolitaireFixture.h"

namespace {

// One card put on a table pile whose top card is given (or on an empty pile).
struct TableCase {
  const char* name;
  Card::Suit suit;
  int rank;
  // When false, the target pile stays empty, the card is dropped on its frame and the three `top`
  // fields are ignored.
  bool hasTop;
  Card::Suit topSuit;
  int topRank;
  bool topFaceUp;
  // Whether the card must end on the second pile; otherwise it must be back on the first.
  bool moves;
};

std::string TableCaseName(const ::testing::TestParamInfo<TableCase>& info) { return info.param.name; }

class TableMoveTest : public SolitaireTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(TableMoveTest, FollowsTheTableRules) {
  const TableCase& tc = GetParam();
  Pile& from = *game->tablePile[0];
  Pile& to = *game->tablePile[1];
  // Removes the dealt cards, so the case's own cards are the only ones on the two piles.
  Empty(from);
  Empty(to);
  Card* moving = CardOf(tc.suit, tc.rank);
  Put(moving, from, true);
  if (tc.hasTop) Put(CardOf(tc.topSuit, tc.topRank), to, tc.topFaceUp);
  // A pile with cards is hit through its top card's body, an empty one through its frame.
  Move(moving, to.count() ? to.lastCard()->body.get() : to.frame.get());
  EXPECT_EQ(moving->getPile(), tc.moves ? &to : &from);
  // Taken or refused, the card must have left the drag pile; one that stayed there would belong to
  // no table pile.
  EXPECT_EQ(DragOf(moving).dragPile->count(), 0);
}

// A move needs a king on an empty pile, or a face-up top card of the other colour and one rank
// higher. Each refused row breaks just one of these, so a failure points at the rule: the red 7 on
// the black 9 has the right colour and only the wrong rank.
INSTANTIATE_TEST_SUITE_P(
    Table, TableMoveTest,
    ::testing::Values(TableCase{"KingOnEmpty", Card::Suit::Spade, 13, false, {}, 0, false, true},
                      TableCase{"QueenOnEmpty", Card::Suit::Heart, 12, false, {}, 0, false, false},
                      TableCase{"RedSevenOnBlackEight", Card::Suit::Heart, 7, true, Card::Suit::Club, 8, true, true},
                      TableCase{"RedSevenOnRedEight", Card::Suit::Heart, 7, true, Card::Suit::Diamond, 8, true, false},
                      TableCase{"RedSevenOnBlackNine", Card::Suit::Heart, 7, true, Card::Suit::Spade, 9, true, false},
                      TableCase{"RedSevenOnFaceDownEight", Card::Suit::Diamond, 7, true, Card::Suit::Spade, 8, false,
                                false},
                      TableCase{"BlackSixOnRedSeven", Card::Suit::Club, 6, true, Card::Suit::Heart, 7, true, true}),
    TableCaseName);

TEST_F(SolitaireTest, ARunMovesWholeAndInOrder) {
  Pile& from = *game->tablePile[2];
  Pile& to = *game->tablePile[3];
  Empty(from);
  Empty(to);
  Card* under = CardOf(Suit::Diamond, 13);
  Card* seven = CardOf(Suit::Heart, 7);
  Card* six = CardOf(Suit::Spade, 6);
  Card* five = CardOf(Suit::Diamond, 5);
  Put(under, from, false);
  Put(seven, from, true);
  Put(six, from, true);
  Put(five, from, true);
  Card* eight = CardOf(Suit::Club, 8);
  Put(eight, to, true);
  // Only the seven is touched; the six and the five above it must come along. The new pile is
  // compared as a whole list, so a run laid down in reverse would fail.
  Move(seven, eight);
  EXPECT_EQ(to.cards, (std::vector<Card*>{eight, seven, six, five}));
  EXPECT_EQ(from.cards, std::vector<Card*>{under});
  EXPECT_FALSE(under->isVisible());  // turned only by a touch of its own
}

TEST_F(SolitaireTest, AFaceDownCardPickedUpMovesNothing) {
  Pile& pile = *game->tablePile[6];
  // The bottom card of the seven, which the deal leaves face down.
  Card* down = pile.cards[0];
  EXPECT_FALSE(DragOf(down).PickUp());
  EXPECT_EQ(pile.count(), 7);
}

TEST_F(SolitaireTest, TouchingAFaceDownTopCardTurnsItForTwentyFive) {
  Pile& pile = *game->tablePile[4];
  Card* top = pile.lastCard();
  // Takes the only face-up card off the pile, so that a face-down one is on top.
  Put(top, *game->wastePile, true);
  Card* down = pile.lastCard();
  ASSERT_FALSE(down->isVisible());
  int before = game->score;
  // Pressed and released on itself: a touch, not a move.
  Move(down, down);
  EXPECT_TRUE(down->isVisible());
  EXPECT_EQ(game->score, before + 25);
  Frames(1);
  GameObject* text = GameObject::Find("RisingText(Clone)");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetComponent<TextMesh>()->text, "+25");
  // Touched again, it is face up: nothing more.
  Move(down, down);
  EXPECT_EQ(game->score, before + 25);
}

class FoundationTest : public SolitaireTest {
 protected:
  // Puts the card face up on the first table pile and drops it on the foundation.
  void ToFoundation(Card* c, int foundation) {
    // Laid face up because a face-down card cannot be picked up. A refused card returns to this
    // pile, which is where the tests look for it.
    Put(c, *game->tablePile[0], true);
    Move(c, *game->suitPile[foundation]);
  }
};

TEST_F(FoundationTest, EachAceGainsFiftyOnceAndLaterCardsNothing) {
  game->score = 0;
  // The suit's number is also its foundation's: diamonds 0, hearts 1, spades 2, clubs 3. Four aces
  // at 50 make 200.
  for (int s = 0; s < 4; ++s) ToFoundation(CardOf(static_cast<Suit>(s), 1), s);
  EXPECT_EQ(game->score, 200);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(game->suitPile[s]->count(), 1);
  ToFoundation(CardOf(Suit::Heart, 2), 1);
  EXPECT_EQ(game->suitPile[1]->count(), 2);
  EXPECT_EQ(game->score, 200);
  Frames(1);
  EXPECT_NE(GameObject::Find("Partikelsystem(Clone)"), nullptr);
  // The particles burst at a placement must remove themselves within this time.
  Seconds(3.1);
  EXPECT_EQ(GameObject::Find("Partikelsystem(Clone)"), nullptr);
}

TEST_F(FoundationTest, AnAceMovedBackAndPlacedAgainGainsNothing) {
  Card* ace = CardOf(Suit::Club, 1);
  ToFoundation(ace, 3);
  int after = game->score;
  Pile& table = *game->tablePile[1];
  Empty(table);
  // A black ace may go on a red two, which gives the ace a legal way off its foundation.
  Put(CardOf(Suit::Heart, 2), table, true);
  Move(ace, table.lastCard());
  // Fatal, because if the ace had not left, placing it again would prove nothing about the bonus.
  ASSERT_EQ(ace->getPile(), &table);
  Move(ace, *game->suitPile[3]);
  EXPECT_EQ(ace->getPile(), game->suitPile[3].get());
  EXPECT_EQ(game->score, after);
}

TEST_F(FoundationTest, WrongCardsGoBackAndGainNothing) {
  int before = game->score;
  Card* ace = CardOf(Suit::Heart, 1);
  // An empty foundation already belongs to a suit. Refused cards stay on the first table pile and
  // the next one is laid on top of them, so each still moves alone.
  ToFoundation(ace, 0);  // a heart ace on the diamonds
  EXPECT_EQ(ace->getPile(), game->tablePile[0].get());
  Card* two = CardOf(Suit::Spade, 2);
  ToFoundation(two, 2);  // no ace there yet
  EXPECT_EQ(two->getPile(), game->tablePile[0].get());
  ToFoundation(CardOf(Suit::Spade, 1), 2);
  int withAce = game->score;
  EXPECT_EQ(withAce, before + 50);
  // The 3 has the right suit but skips the two; the club 2 has the right rank but the wrong suit.
  // Neither may change the count or the score.
  ToFoundation(CardOf(Suit::Spade, 3), 2);  // a 3 on the ace
  ToFoundation(CardOf(Suit::Club, 2), 2);   // a 2 of another suit
  EXPECT_EQ(game->suitPile[2]->count(), 1);
  EXPECT_EQ(game->score, withAce);
}

TEST_F(FoundationTest, OnlyOneCardAtATimeGoesOnAFoundation) {
  Pile& from = *game->tablePile[0];
  Card* ace = CardOf(Suit::Diamond, 1);
  Put(ace, from, true);
  Put(CardOf(Suit::Club, 13), from, true);  // not a real run, but two cards under the finger
  // The ace alone would be accepted here. Picking it up also takes the king lying on it, and a
  // load of two is refused and goes back.
  Move(ace, *game->suitPile[0]);
  EXPECT_EQ(game->suitPile[0]->count(), 0);
  EXPECT_EQ(ace->getPile(), &from);
}

TEST_F(SolitaireTest, TheWasteAndTheStockTakeNothingByHand) {
  Card* top = game->tablePile[6]->lastCard();
  Move(top, *game->wastePile);
  EXPECT_EQ(top->getPile(), game->tablePile[6].get());
  Move(top, *game->deckPile);
  EXPECT_EQ(top->getPile(), game->tablePile[6].get());
  // The deal put one card on the waste. A second would mean that the drop on the stock had been
  // taken for a touch that draws.
  EXPECT_EQ(game->wastePile->count(), 1);  // nor did it draw
}

TEST_F(SolitaireTest, ADropOnNoPileOrCardSendsTheCardsBackWithOneLogLine) {
  Card* top = game->tablePile[6]->lastCard();
  // The cast picks the overload: a bare `nullptr` would fit both the card and the object version
  // of `Move`.
  Move(top, static_cast<GameObject*>(nullptr));
  EXPECT_EQ(top->getPile(), game->tablePile[6].get());
  EXPECT_TRUE(Logged("Cards dropped on no pile or card: nothing"));
  // An empty drag pile's frame is neither one of the table's piles nor a card.
  Move(top, DragOf(CardOf(Suit::Club, 5)).dragPile->frame.get());
  EXPECT_EQ(top->getPile(), game->tablePile[6].get());
  EXPECT_TRUE(Logged("Cards dropped on no pile or card: PileDrag"));
  EXPECT_EQ(DragOf(top).dragPile->count(), 0);
  // After the failed drop the drag pile's frame must be back at its resting height, not left where
  // the finger let go.
  EXPECT_NEAR(DragOf(top).dragPile->frame->transform().position().y, -5, 1e-5);
}

// Releases within one click window, on a card picked up and aimed at a king's empty pile.
class ClickWindowTest : public SolitaireTest {
 protected:
  // Leaves the king in its drag pile with the ray aimed at the empty second pile, so the tests
  // need only release. The base set-up must run first, as it provides `game`. The piles are
  // redrawn before the pick-up, so that the cards lie at their places.
  void SetUp() override {
    SolitaireTest::SetUp();
    Empty(*game->tablePile[0]);
    Empty(*game->tablePile[1]);
    king = CardOf(Suit::Heart, 13);
    Put(king, *game->tablePile[0], true);
    game->redrawPiles();
    DragCard& d = DragOf(king);
    ASSERT_TRUE(d.PickUp());
    Vector3 empty = game->tablePile[1]->frame->transform().position();
    d.vRay = Ray({empty.x, empty.y, DragCard::kRayStartZ}, Vector3::forward());
  }
  void Releases(int n) {
    for (int i = 0; i < n; ++i) {
      DragOf(king).OnMouseUp();
      // Puts a frame between releases, so they count as separate clicks that still fall within one
      // window.
      Frames(1);
    }
  }
  Card* king = nullptr;
};

TEST_F(ClickWindowTest, OneReleaseDropsWhenTheWindowEnds) {
  Releases(1);
  // A release does not drop at once: the king is still held until the window ends, as a second
  // click may follow.
  EXPECT_EQ(DragOf(king).dragPile->count(), 1);
  Seconds(0.2);
  EXPECT_EQ(king->getPile(), game->tablePile[1].get());
}

TEST_F(ClickWindowTest, TwoReleasesLeaveTheCardsUnderThePointerUntilTheNextSingleClick) {
  Releases(2);
  Seconds(0.2);
  EXPECT_EQ(DragOf(king).dragPile->count(), 1);
  // The counter must be back at 0 when the window ends. If it kept the two clicks, the single
  // release below would not count as one and the king would stay held.
  EXPECT_EQ(DragOf(king).clickCounter, 0);
  Releases(1);
  Seconds(0.2);
  EXPECT_EQ(king->getPile(), game->tablePile[1].get());
}

TEST_F(ClickWindowTest, ThreeReleasesCountAsADoubleAndLeaveTheCardReadyForMore) {
  Releases(3);
  Seconds(0.2);
  EXPECT_EQ(DragOf(king).clickCounter, 0);
  EXPECT_EQ(DragOf(king).dragPile->count(), 1);
  Releases(1);
  Seconds(0.2);
  EXPECT_EQ(king->getPile(), game->tablePile[1].get());
}

TEST_F(ClickWindowTest, TheWindowDoesNotEndWhilePaused) {
  Releases(1);
  Time::SetTimeScale(0);
  // The window runs on game time, so ten times the wait that normally ends it changes nothing at
  // scale 0. Once the scale is 1 again, the same release completes the drop.
  Seconds(2);
  EXPECT_EQ(DragOf(king).dragPile->count(), 1);
  Time::SetTimeScale(1);
  Seconds(0.2);
  EXPECT_EQ(king->getPile(), game->tablePile[1].get());
}

}  // namespace
