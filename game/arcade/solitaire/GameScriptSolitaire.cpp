/*
 * Runs one table from deal to win: it owns the cards and piles, deals, and steps a small state
 * machine once per frame. The piles hold plain pointers to cards that cardList owns. A change to
 * the piles sets a flag through fireUpdate, and the next playing frame moves the bodies to match.
 * Cards call back into this class to find drop targets, draw, score and show effects. The piles
 * must be created before the cards, which are put on the stock as they are generated.
 */
#include "game/arcade/solitaire/GameScriptSolitaire.h"

#include "game/arcade/solitaire/DragCard.h"
#include "game/frame/AdmobAdsManager.h"
#include "platform/engine/Device.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/media/Renderer.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Gui.h"

namespace {
constexpr float kPileZ = -0.01f;
constexpr float kTableY = 0.2046428f;
constexpr float kTopRowY = 2.18495f;
constexpr float kTableX[] = {-5.077943f, -3.608467f, -2.17084f, -0.684645f, 0.768375f, 2.205509f, 3.72408f};
// The foundations stand above the first four table columns, and the waste and the stock share the
// x of the last two.
constexpr float kSuitX[] = {-5.0779f, -3.6084f, -2.1708f, -0.6846f};
constexpr float kWasteX = 2.205509f;
constexpr float kStockX = 3.72408f;
constexpr float kStockRowY = 2.184951f;
constexpr float kFireworkLife = 6;
constexpr float kSparkleLife = 3;
constexpr float kWinPause = 4;  // fireworks come every four intervals
const Vector3 kFireworkAt[] = {{-3, -3.5f, -1}, {-1.5f, -3.5f, -1}, {0, -3.5f, -1}, {1.5f, -3.5f, -1}};
const char* const kFireworkTextures[] = {"Textures/Particles/club", "Textures/Particles/diamond",
                                         "Textures/Particles/spade", "Textures/Particles/heart"};
const char* const kSparklePath = "Particles/Sparkles/Partikelsystem";

void SetMainTexture(GameObject* go, const std::string& path) {
  if (!go) return;
  if (auto* r = go->GetComponent<Renderer>()) {
    r->sharedMaterials = {Material::Shared("Firework " + path)};
    r->sharedMaterial()->SetMainTexture(Resources::LoadTexture(path));
  }
}
}  // namespace

void GameScriptSolitaire::Start() {
  gameState = GameState::playing;
  instance = this;
  createPiles();
  initGame();
  if (scoreDisplay) scoreDisplay->text = "Score: " + std::to_string(score);
  if (timeDisplay) timeDisplay->text = "Time: " + std::to_string(actualTime) + "s";
  if (AdmobAdsManager* ads = AdmobAdsManager::Instance.get()) {
    ads->ShowAdaptiveBanner(AdPosition::Bottom);
    ads->ShowInterstitial();
  }
}

void GameScriptSolitaire::createPiles() {
  deckPile = std::make_unique<pileDeck>(Vector3(kStockX, kStockRowY, kPileZ), pileTemplate);
  wastePile = std::make_unique<pileWaste>(Vector3(kWasteX, kStockRowY, kPileZ), pileTemplate);
  for (int i = 0; i < 7; ++i)
    tablePile[i] = std::make_unique<pileTable>(i + 1, Vector3(kTableX[i], kTableY, kPileZ), pileTemplate);
  for (int i = 0; i < 4; ++i)
    suitPile[i] = std::make_unique<pileSuit>(static_cast<pileSuit::Suit>(i), Vector3(kSuitX[i], kTopRowY, kPileZ),
                                             pileTemplate);
}

void GameScriptSolitaire::initGame() {
  generateCards();
  // deckSet counts from 0 and the texture sets from 1, so the starting value 1 loads set 2.
  setCardDeck(deckSet + 1);
  shuffleCards();
  distributeCards();
  fireUpdate();
}

void GameScriptSolitaire::generateCards() {
  for (int s = 0; s < 4; ++s)
    for (int r = 1; r <= 13; ++r) {
      cardList.push_back(std::make_unique<Card>(static_cast<Card::Suit>(s), static_cast<Card::Rang>(r), *this));
      deckPile->addCard(cardList.back().get());
    }
}

void GameScriptSolitaire::distributeCards() {
  // Column i gets i + 1 cards, 1 + 2 + ... + 7 = 28 in all, and only its last is turned up. Of 52
  // cards 24 stay in the stock, or 23 after a first draw of one.
  for (int i = 0; i < 7; ++i) {
    for (int k = 0; k <= i; ++k)
      if (Card* c = deckPile->getCard()) tablePile[i]->addCard(c);
    if (Card* top = tablePile[i]->lastCard(); top && !top->isVisible()) top->flip();
  }
  drawCard(cardsToDraw);
}

void GameScriptSolitaire::setCardDeck(int deck) {
  for (auto& c : cardList) c->setDeck(deck);
}

void GameScriptSolitaire::drawCard(int n) {
  for (int i = 0; i < n; ++i) {
    Card* c = deckPile->getCard();
    // A short stock ends the draw early: asked for three with two left, it gives two.
    if (!c) break;
    wastePile->addCard(c);
    if (!c->isVisible()) c->flip();
  }
  fireUpdate();
}

void GameScriptSolitaire::turnDeck() {
  // Taking from the end of one list and adding to the end of the other reverses the order: a waste
  // of A, B, C becomes a stock of C, B, A, so A, drawn first before, is drawn first again.
  while (Card* c = wastePile->getCard()) {
    deckPile->addCard(c);
    if (c->isVisible()) c->flip();
  }
  fireUpdate();
}

Pile* GameScriptSolitaire::getPile(const std::string& name) {
  if (deckPile && deckPile->getPileName() == name) return deckPile.get();
  if (wastePile && wastePile->getPileName() == name) return wastePile.get();
  for (auto& p : tablePile)
    if (p && p->getPileName() == name) return p.get();
  for (auto& p : suitPile)
    if (p && p->getPileName() == name) return p.get();
  return nullptr;
}

bool GameScriptSolitaire::getTargetPile(GameObject& hit, Pile*& pile, Card*& card) {
  pile = nullptr;
  card = nullptr;
  // Frames have "Pile" in their name, while cards are named like "0_1" and are found through their
  // DragCard. A drag pile's frame matches too, but getPile does not search the drag piles, so it
  // is no target.
  if (hit.name().find("Pile") != std::string::npos) {
    pile = getPile(hit.name());
  } else if (auto* drag = hit.GetComponent<DragCard>(); drag && drag->cardScript) {
    card = drag->cardScript;
    // A card still carried by a drag of its own is on none of the table's piles.
    if (Pile* p = card->getPile(); p && getPile(p->getPileName()) == p) pile = p;
  }
  return pile != nullptr;
}

void GameScriptSolitaire::showRisingText(const std::string& text, Vector3 at) {
  if (!risingTextTemplate) return;
  GameObject* go = Object::Instantiate(risingTextTemplate, at + Vector3(-0.6f, 0, -1), Quaternion::identity());
  if (auto* mesh = go->GetComponent<TextMesh>()) mesh->text = text;
}

void GameScriptSolitaire::showSparkle(Vector3 at) {
  Prefab sparkle = Resources::LoadPrefab(kSparklePath);
  if (!sparkle) return;
  Object::Destroy(Object::Instantiate(sparkle, at + Vector3(0, 0, -1), Quaternion::identity()), kSparkleLife);
}

std::vector<Pile*> GameScriptSolitaire::allPiles() {
  std::vector<Pile*> piles{deckPile.get(), wastePile.get()};
  for (auto& p : tablePile) piles.push_back(p.get());
  for (auto& p : suitPile) piles.push_back(p.get());
  for (auto& c : cardList)
    if (GameObject* b = c->body.get())
      if (auto* drag = b->GetComponent<DragCard>(); drag && drag->dragPile) piles.push_back(drag->dragPile.get());
  return piles;
}

// Empties the piles first, then collects the cards face down in the stock, so that each is in one
// list and the deal turns up the right ones. The chosen card set, draw count and redraw rule carry
// over.
void GameScriptSolitaire::resetGame() {
  gameState = GameState::playing;
  Time::SetTimeScale(1);
  score = 0;
  actualTime = 0;
  timer = 0;
  // The drag piles too: a card left there by a double click must not stay in two lists.
  for (Pile* p : allPiles()) p->removeCards();
  for (auto& c : cardList) {
    c->cardHasScored = false;
    if (c->isVisible()) c->flip();
    deckPile->addCard(c.get());
  }
  for (auto& c : cardList)
    if (GameObject* b = c->body.get())
      if (auto* drag = b->GetComponent<DragCard>()) drag->Rest();
  shuffleCards();
  distributeCards();
  fireUpdate();
}

void GameScriptSolitaire::redrawPiles() {
  deckPile->drawDeck();
  wastePile->drawDeck();
  for (auto& p : tablePile) p->drawDeck();
  for (auto& p : suitPile) p->drawDeck();
}

bool GameScriptSolitaire::allFoundationsFull() const {
  for (auto& p : suitPile)
    if (p->count() != 13) return false;
  return true;
}

void GameScriptSolitaire::moveCover(float z) {
  if (GameObject* cover = pauseTable.get()) {
    Vector3 p = cover->transform().position();
    cover->transform().SetPosition({p.x, p.y, z});
  }
}

// Update keeps running at time scale 0, so the key that ends the pause is still read, while the
// second counter and the cards' click window, both in game time, stand still.
void GameScriptSolitaire::pause(bool paused) {
  Time::SetTimeScale(paused ? 0.0f : 1.0f);
  moveCover(paused ? kCoverInFront : kCoverAway);
  gameState = paused ? GameState::pausing : GameState::playing;
}

// The state stays at playing under the dialog; it is the time scale that stops the score from
// falling.
void GameScriptSolitaire::showOptions() {
  moveCover(kCoverInFront);
  if (GameObject* d = optionsDialog.get()) d->SetActive(true);
  Time::SetTimeScale(0);
}

void GameScriptSolitaire::closeOptions() {
  moveCover(kCoverAway);
  if (GameObject* d = optionsDialog.get()) d->SetActive(false);
  Time::SetTimeScale(1);
}

void GameScriptSolitaire::ExitGame() {
  PlayerPrefs::SetInt("isAcradeGame", 0);
  PlayerPrefs::SetInt("AcradeGameAds", 0);
  SceneManager::LoadScene(2);
}

void GameScriptSolitaire::Update() {
  switch (gameState) {
    case GameState::playing:
      updatePlaying();
      break;
    case GameState::pausing:
      if (Input::GetKeyUp(KeyCode::P)) pause(false);
      else if (Input::GetKeyUp(KeyCode::Space)) resetGame();
      break;
    case GameState::gamewon:
      timer += Time::deltaTime();
      // A win adds 4 to the timer, so with 0.3 left over from play it stands at 4.3 and the first
      // fireworks start on the next frame; about 0.3 remains, and the next ones come 4 s later.
      if (timer > kWinPause * timerInterval) {
        timer -= kWinPause * timerInterval;
        showFireworks();
      }
      if (Input::GetKeyUp(KeyCode::Space)) resetGame();
      break;
    case GameState::gameover:
      break;
  }
  drawOverlay();
}

void GameScriptSolitaire::updatePlaying() {
  // A key that changes the state ends this frame's play.
  if (Input::GetKeyUp(KeyCode::P)) return pause(true);
  if (Input::GetKeyUp(KeyCode::Space)) return resetGame();
  if (Input::GetKeyUp(KeyCode::S)) {
    deckSet = deckSet == 0 ? 1 : 0;
    setCardDeck(deckSet + 1);
  }
  if (Input::GetKeyUp(KeyCode::Q)) {
    gameState = GameState::gamewon;
    timer += kWinPause;
    return;
  }
  timer += Time::deltaTime();
  // Only the interval is taken off, so the rest counts towards the next second: 1.02 leaves 0.02.
  // The score has no floor and may go below zero.
  if (timer > timerInterval) {
    timer -= timerInterval;
    score -= 1;
    actualTime += 1;
  }
  if (scoreDisplay) scoreDisplay->text = "Score: " + std::to_string(score);
  if (timeDisplay) timeDisplay->text = "Time: " + std::to_string(actualTime) + "s";
  if (isUpdateNeccessary) {
    // Several changes since the last frame cost one redraw. It comes before the win check, since
    // the won state redraws nothing and the last card would stay out of place.
    redrawPiles();
    isUpdateNeccessary = false;
  }
  if (allFoundationsFull()) {
    gameState = GameState::gamewon;
    timer += kWinPause;
  }
}

void GameScriptSolitaire::showFireworks() {
  if (!fireworkTemplate) return;
  // Each firework lives 6 s and new ones come every 4 s, so two sets overlap for about 2 s.
  for (int i = 0; i < 4; ++i) {
    GameObject* go = Object::Instantiate(fireworkTemplate, kFireworkAt[i], Quaternion::identity());
    SetMainTexture(go, kFireworkTextures[i]);
    if (Transform* explosion = go->transform().Find("Explosion")) SetMainTexture(&explosion->gameObject(), kFireworkTextures[i]);
    Object::Destroy(go, kFireworkLife);
  }
}

// Width and height are scaled separately and the result is centred: on a 960 x 540 screen an 800 x
// 400 picture becomes 400 x 200 at (280, 170).
void GameScriptSolitaire::drawOverlay() {
  const Texture* shown = gameState == GameState::pausing ? &gamePaused
                         : gameState == GameState::gamewon ? &gameWon
                                                           : nullptr;
  if (!shown || !*shown) return;
  // The overlays are made for a 1920 x 1080 screen.
  float w = static_cast<float>(Screen::width()) / 1920 * static_cast<float>(shown->width);
  float h = static_cast<float>(Screen::height()) / 1080 * static_cast<float>(shown->height);
  GUI::DrawTexture({(static_cast<float>(Screen::width()) - w) / 2, (static_cast<float>(Screen::height()) - h) / 2, w, h},
                   *shown);
}
