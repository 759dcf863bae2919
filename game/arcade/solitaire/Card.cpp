/*
 * Builds a card's body and keeps its texture in step with the side that is up. Turning the card
 * over and changing the deck both end in setTexture, which writes the chosen face to the body's
 * material. The name made from suit and rank is used for the object, its material and the texture
 * path, so a change to its form breaks the loading of the faces.
 */
#include "game/arcade/solitaire/Card.h"

#include "game/arcade/solitaire/DragCard.h"
#include "game/arcade/solitaire/GameScriptSolitaire.h"
#include "platform/engine/Resources.h"
#include "platform/media/Renderer.h"

Card::Card(Suit s, Rang rank, GameScriptSolitaire& gameScript) : suit(s), rang(rank) {
  GameObject* go = Object::Instantiate(gameScript.cardTemplate);
  go->SetName(name());
  body = go;
  // Each card has a material of its own, so turning one over shows on no other.
  if (auto* r = go->GetComponent<MeshRenderer>()) r->sharedMaterials = {Material::Shared("Card " + name())};
  // These textures last only until setDeck loads others, which the table does right after
  // generating the cards.
  front = Resources::LoadTexture("Textures/Set2/" + name());
  back = Resources::LoadTexture("Textures/hide5");
  if (auto* drag = go->GetComponent<DragCard>()) drag->Init(*this, gameScript);
  setTexture();
}

std::string Card::name() const {
  return std::to_string(static_cast<int>(suit)) + "_" + std::to_string(static_cast<int>(rang));
}

void Card::flip() {
  frontVisible = !frontVisible;
  setTexture();
}

void Card::setTexture() {
  GameObject* go = body.get();
  if (!go) return;
  if (auto* r = go->GetComponent<MeshRenderer>())
    if (Material* m = r->sharedMaterial()) m->SetMainTexture(frontVisible ? front : back);
}

void Card::setDeck(int deck) {
  front = Resources::LoadTexture("Textures/Set" + std::to_string(deck) + "/" + name());
  back = Resources::LoadTexture("Textures/hide" + std::to_string(deck));
  setTexture();
}

const char* Card::SuitName(Suit s) {
  switch (s) {
    case Suit::Diamond: return "Diamond";
    case Suit::Heart: return "Heart";
    case Suit::Spade: return "Spade";
    case Suit::Club: return "Club";
    default: return "";
  }
}
