// How piles lay out their cards: stacked towards the camera, or fanned down the table.
#include <gtest/gtest.h>

#include "platform/media/Camera.h"
#include "platform/physics/Physics.h"
#include "platform/ui/EventSystem.h"
#include "tests/game/arcade/solitaire/SolitaireFixture.h"

namespace {

// Checks where piles put their cards, both as offsets from the pile's frame and as absolute places
// on the table, then how cards are taken out and which card a ray hits. Tests change a pile first
// and call drawDeck where they need it laid out again, then read the card bodies' positions. Index
// 0 is the bottom card, and higher indexes lie nearer the camera.
TEST_F(SolitaireTest, TablePilesFanDownByFaceAndStepTowardsTheCamera) {
  Pile& pile = *game->tablePile[3];
  Vector3 frame = pile.frame->transform().position();
  ASSERT_EQ(pile.count(), 4);  // three down, one up
  Put(game->deckPile->lastCard(), pile, true);
  pile.drawDeck();
  // A face-down card pushes the next one down by 0.09 and a face-up card by 0.26. The three hidden
  // cards put the fourth at -0.27, and that open card puts the fifth at -0.53.
  const float y[] = {0, -0.09f, -0.18f, -0.27f, -0.53f};
  for (int i = 0; i < 5; ++i) {
    Vector3 p = pile.cards[i]->body->transform().position();
    EXPECT_NEAR(p.x, frame.x, 1e-5) << i;
    EXPECT_NEAR(p.y, frame.y + y[i], 1e-5) << i;
    EXPECT_NEAR(p.z, frame.z - 0.001f * static_cast<float>(i + 1), 1e-6) << i;
  }
}

TEST_F(SolitaireTest, TheStockAndTheWasteStackOnTheirFrames) {
  // Cards must lie on the waste, or the inner loop would check nothing for it.
  game->drawCard(2);
  for (Pile* pile : std::initializer_list<Pile*>{game->deckPile.get(), game->wastePile.get()}) {
    pile->drawDeck();
    Vector3 frame = pile->frame->transform().position();
    for (int i = 0; i < pile->count(); ++i) {
      Vector3 p = pile->cards[i]->body->transform().position();
      EXPECT_NEAR(p.x, frame.x, 1e-5);
      EXPECT_NEAR(p.y, frame.y, 1e-5);
      EXPECT_NEAR(p.z, frame.z - 0.001f * static_cast<float>(i + 1), 1e-6);
    }
  }
}

TEST_F(SolitaireTest, ThePilesStandWhereTheTableHasThem) {
  EXPECT_NEAR(GameObject::Find("PileTable1")->transform().position().x, -5.077943f, 1e-5);
  EXPECT_NEAR(GameObject::Find("PileTable7")->transform().position().x, 3.72408f, 1e-5);
  EXPECT_NEAR(GameObject::Find("PileTable4")->transform().position().y, 0.2046428f, 1e-5);
  EXPECT_NEAR(GameObject::Find("PileClub")->transform().position().x, -0.6846f, 1e-5);
  EXPECT_NEAR(GameObject::Find("PileWaste")->transform().position().x, 2.205509f, 1e-5);
  EXPECT_NEAR(GameObject::Find("PileDraw")->transform().position().y, 2.184951f, 1e-5);
  EXPECT_NEAR(GameObject::Find("PileDraw")->transform().position().z, -0.01f, 1e-6);
}

TEST_F(SolitaireTest, PileListsTakeFromTheTopTheBottomOrAFromACardUp) {
  Pile& pile = *game->tablePile[3];
  // A copy, because the calls below take cards out of the pile's own list.
  std::vector<Card*> dealt = pile.cards;
  EXPECT_EQ(pile.removeToEnd(dealt[1]), (std::vector<Card*>{dealt[1], dealt[2], dealt[3]}));
  EXPECT_EQ(pile.cards, std::vector<Card*>{dealt[0]});
  EXPECT_EQ(pile.getTopCard(), dealt[0]);  // the bottom card, despite its name
  // getTopCard took out the last remaining card, so from here on the null results of an empty pile
  // are checked.
  EXPECT_EQ(pile.getCard(), nullptr);
  EXPECT_EQ(pile.firstCard(), nullptr);
  EXPECT_EQ(pile.lastCard(), nullptr);
}

// Cards lie a thousandth apart: a finger on a pile must still find the card on top.
TEST_F(SolitaireTest, AFingerOnAPileFindsItsTopCard) {
  // The rays hit colliders, so the physics world must first take over the cards' current
  // transforms.
  Physics::SyncTransforms();
  std::vector<Pile*> piles{game->deckPile.get(), game->wastePile.get()};
  for (auto& p : game->tablePile) piles.push_back(p.get());
  for (Pile* pile : piles) {
    // The last card is used without a null check, so each pile in the list needs a card, the waste
    // included.
    GameObject* top = pile->lastCard()->body.get();
    Vector3 at = Camera::main()->WorldToScreenPoint(top->transform().position());
    std::vector<RaycastResult> hits = engine->Subsystem<EventSystem>().RaycastAll({at.x, at.y});
    ASSERT_FALSE(hits.empty()) << pile->getPileName();
    EXPECT_EQ(hits.front().gameObject.get(), top) << pile->getPileName() << " shows " << hits.front().gameObject->name();
  }
}

}  // namespace
