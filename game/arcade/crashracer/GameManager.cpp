/*
 * Runs the crash racer's rounds and its endless road. Start measures the first road piece, fills
 * pools of scenery, cars and gold, and lays a fixed number of pieces; after that a coroutine moves
 * pieces the camera has passed to the front and dresses them again. A pooled object's parent tells
 * whether it is free: idle ones sit under their holder, used ones under a road piece or the active
 * car holder. The player's death leads to GameOver, and a restart reloads the scene with a static
 * flag that starts play at once.
 */
#include "game/arcade/crashracer/GameManager.h"

#include <cmath>

#include "game/arcade/crashracer/PlayerController.h"
#include "game/frame/AdmobAdsManager.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/StaticState.h"
#include "platform/media/Camera.h"
#include "platform/media/Renderer.h"
#include "platform/packages/hypercasual2/Managers.h"
#include "platform/packages/hypercasual2/Sharing.h"
#include "platform/packages/hypercasual2/TrafficCar.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PlayerPrefs.h"

using hypercasual2::CoinManager;
using hypercasual2::ScoreManager;
using hypercasual2::SoundManager;

namespace {
// These statics outlive the scene objects, so their reset is registered here.
const bool registered = StaticState::Register([] {
  GameManager::isRestart = false;
  GameManager::_gameCount = 0;
  GameManager::GameStateChanged.RemoveAllListeners();
});

GameObject* FirstChildTagged(GameObject& parent, const std::string& tag) {
  for (Transform* child : parent.transform().children())
    if (child->gameObject().CompareTag(tag)) return &child->gameObject();
  return nullptr;
}

GameObject* LastChildTagged(GameObject& parent, const std::string& tag) {
  GameObject* last = nullptr;
  for (Transform* child : parent.transform().children())
    if (child->gameObject().CompareTag(tag)) last = &child->gameObject();
  return last;
}

// Returns its own list, so RecycleStep can give the children new parents while it walks through
// them.
std::vector<GameObject*> ChildrenTagged(GameObject& parent, const std::string& tag) {
  std::vector<GameObject*> out;
  for (Transform* child : parent.transform().children())
    if (child->gameObject().CompareTag(tag)) out.push_back(&child->gameObject());
  return out;
}

GameObject* RandomChild(GameObject* parent) {
  if (!parent || parent->transform().childCount() == 0) return nullptr;
  // The upper bound of the integer Range is left out, so the draw is always a valid child index.
  return &parent->transform().GetChild(Random::Range(0, parent->transform().childCount()))->gameObject();
}

// One of the points that pass `qualifies`, each as likely; none when no point does.
template <class Pred>
const Vector3* DrawPoint(const std::vector<Vector3>& points, Pred qualifies) {
  // The candidates point into the caller's list, so the result is valid only while that list
  // exists unchanged.
  std::vector<const Vector3*> candidates;
  for (const Vector3& p : points)
    if (qualifies(p)) candidates.push_back(&p);
  if (candidates.empty()) return nullptr;
  return candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
}

// A frequency of 0.25 passes about one time in four, and 1 passes each time.
bool Chance(float frequency) { return Random::value() <= frequency; }

Transform* CoinParent() {
  CoinManager* coins = CoinManager::Instance.get();
  return coins ? &coins->transform() : nullptr;
}
}  // namespace

GameManager::GameManager() {
  CallableRoutine("RecyclePaths", [this] { return RecyclePaths(); });
  CallableRoutine("AddScoreWhilePlaying", [this] { return AddScoreWhilePlaying(); });
}

void GameManager::SetGameState(GameState state) {
  // Setting the current state again is ignored, so listeners hear real changes only.
  if (state == _gameState) return;
  GameState old = _gameState;
  // Stored before the listeners are told, so one that asks gameState() already gets the new value.
  _gameState = state;
  if (GameStateChanged.listenerCount() > 0) GameStateChanged.Invoke(state, old);
}

void GameManager::Awake() {
  // The newest manager wins and the older one's object is destroyed. OnDestroy clears Instance
  // only if it still points to the dying manager, so the old one's end does not remove the new
  // one.
  if (GameManager* other = Instance.get(); other && other != this) Destroy(&other->gameObject());
  Instance = this;
  // The template's traffic asks the game whether a game is being played.
  hypercasual2::TrafficCar::gameIsPlaying = [] {
    // Looked up at each call, so the answer follows whichever manager is current and is false when
    // there is none.
    GameManager* gm = Instance.get();
    return gm && gm->gameState() == GameState::Playing;
  };
}

void GameManager::OnEnable() {
  diedSubscription_ = PlayerController::PlayerDied.Subscribe([ref = Ref<GameManager>(this)] {
    // GameOver comes before the screenshot, so the state has already changed when the capture is
    // requested.
    if (GameManager* gm = ref.get()) gm->GameOver();
    if (auto* sharer = hypercasual2::ScreenshotSharer::Instance.get()) sharer->CaptureScreenshot();
  });
}

void GameManager::OnDisable() { PlayerController::PlayerDied.Unsubscribe(diedSubscription_); }

void GameManager::OnDestroy() {
  if (Instance == this) Instance.reset();
}

void GameManager::Start() {
  Application::SetTargetFrameRate(targetFrameRate);
  if (ScoreManager* score = ScoreManager::Instance.get()) score->Reset();
  // After a restart this already starts the game, before the road below has been built.
  PrepareGame();
  if (ScoreManager* score = ScoreManager::Instance.get()) score->Reset();
  GameObject* first = firstPath.get();
  Renderer* ground = first && first->transform().childCount() > 0
                         ? first->transform().GetChild(0)->gameObject().GetComponent<Renderer>()
                         : nullptr;
  if (!ground) {
    Debug::LogError("CrashyRacing: the first road piece has no renderer for its length; no road is built.");
  } else {
    // The piece length must be known before any piece is added, as it sets the distance between
    // them.
    zPathSize = ground->bounds.size.z;
    // Each piece has six scenery slots, and the first piece comes on top of initialPathNumber. Ten
    // added pieces need 10 * 6 + 6 = 66 objects to fill every slot.
    initialTreeAndRockNumber = initialPathNumber * 6 + 6;
    first->transform().SetParent(&transform());
    listPath.clear();
    // Must be in the list before BuildPoolsAndRoad, because AddPiece places each new piece behind
    // the last one listed.
    listPath.emplace_back(first);
    BuildPoolsAndRoad();
    // Comes after the pools are built, since it draws from the idle scenery.
    FillScenery(*first);
    StartCoroutine(RecyclePaths());
  }
  // The stored 1 keeps the advert from being requested again at later starts for as long as the
  // value remains.
  if (AdmobAdsManager* ads = AdmobAdsManager::Instance.get(); ads && PlayerPrefs::GetInt("AcradeGameAds") == 0) {
    ads->ShowInterstitial();
    PlayerPrefs::SetInt("AcradeGameAds", 1);
  }
}

void GameManager::PrepareGame() {
  SetGameState(GameState::Prepare);
  Physics::SetGravity(gravity);
  if (isRestart) {
    // Cleared before the game starts, so one restart request skips the waiting state once.
    isRestart = false;
    StartGame();
  }
}

void GameManager::StartGame() {
  ReplacePlayerMesh();
  // The state must be Playing before the score routine starts, or its loop would end at once.
  SetGameState(GameState::Playing);
  if (SoundManager* sound = SoundManager::Instance.get(); sound && sound->background) sound->PlayMusic(sound->background);
  StartCoroutine(AddScoreWhilePlaying());
}

void GameManager::GameOver() {
  if (SoundManager* sound = SoundManager::Instance.get()) {
    if (sound->background) sound->StopMusic();
    sound->PlaySound(sound->gameOver);
  }
  SetGameState(GameState::GameOver);
  // Static, so the count carries on when a restart reloads the scene.
  _gameCount += 1;
}

void GameManager::RestartGame(float delay) {
  // Static as well: the reload destroys this manager, and the next one finds the flag in
  // PrepareGame.
  isRestart = true;
  StartCoroutine(ReloadAfter(delay));
}

Routine GameManager::ReloadAfter(float delay) {
  co_await WaitForSeconds{delay};
  SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}

void GameManager::ExitGame() {
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  SceneManager::LoadScene(2);
}

void GameManager::HidePlayer() {
  if (PlayerController* player = playerController.get()) player->gameObject().SetActive(false);
}

void GameManager::ShowPlayer() {
  if (PlayerController* player = playerController.get()) player->gameObject().SetActive(true);
}

void GameManager::ReplacePlayerMesh() {
  PlayerController* player = playerController.get();
  auto* characters = hypercasual2::CharacterManager::Instance.get();
  const hypercasual2::CarModel* model = characters ? characters->Selected() : nullptr;
  if (!player || !model) return;
  if (auto* filter = player->GetComponent<MeshFilter>()) filter->sharedMesh = model->mesh;
  // The collider gets the same mesh as the filter, so hits match the car that is shown. Each
  // component is optional and handled separately.
  if (auto* collider = player->GetComponent<MeshCollider>()) collider->SetSharedMesh(model->mesh);
  if (auto* renderer = player->GetComponent<Renderer>()) renderer->sharedMaterials = {model->material};
}

void GameManager::BuildPoolsAndRoad() {
  // The test for an empty list is part of the loop condition, so no index is drawn from an empty
  // range. The objects start inactive under their holder, which marks them as idle.
  for (int i = 0; i < initialTreeAndRockNumber && !treeAndRockArray.empty(); ++i) {
    const Prefab& kind = treeAndRockArray[static_cast<size_t>(Random::Range(0, static_cast<int>(treeAndRockArray.size())))];
    Instantiate(kind, treeAndRockManager ? &treeAndRockManager->transform() : nullptr)->SetActive(false);
  }
  for (int i = 0; i < initialCarNumber && !carArray.empty(); ++i) {
    const Prefab& kind = carArray[static_cast<size_t>(Random::Range(0, static_cast<int>(carArray.size())))];
    GameObject* car = Instantiate(kind, unactiveCarManager ? &unactiveCarManager->transform() : nullptr);
    car->SetActive(false);
    Rigidbody* body = car->GetComponent<Rigidbody>();
    // Remembers the constraints each car was created with, so PlaceTraffic can put them back when
    // the car is used again.
    carConstraints_.emplace_back(car, body ? body->constraints() : RigidbodyConstraints::None);
  }
  for (int i = 0; i < initialGoldNumber && goldTemplate; ++i) Instantiate(goldTemplate, CoinParent())->SetActive(false);
  for (int i = 0; i < initialPathNumber; ++i) AddPiece();
}

void GameManager::AddPiece() {
  if (!pathTemplate) {
    WarnOnce(warnedPiece_, "CrashyRacing: no road piece template; the road ends here.");
    return;
  }
  // Follows the last listed piece: with a length of 20 and that piece at z = 40, the new one lands
  // at 60. This holds while the road is being built, when the last in the list is also the
  // farthest.
  Vector3 at = listPath.back()->transform().position() + Vector3(0, 0, zPathSize);
  GameObject* piece = Instantiate(pathTemplate, at, Quaternion::identity(), &transform());
  // The lamp is placed once, when the piece is created, and stays its child, so it travels along
  // when the piece is recycled.
  PlaceLamp(*piece);
  listPath.emplace_back(piece);
  FillScenery(*piece);
}

void GameManager::PlaceLamp(GameObject& piece) {
  lampCounter += 1;
  // Passes when the counter is a multiple of three, so two pieces in a row go without a lamp
  // between lit ones.
  if (std::fmod(lampCounter, 3.0f) != 0) return;
  // The sign flips before the barrier is looked up, so the sides keep alternating even when a lamp
  // cannot be placed.
  turn = -turn;
  bool left = turn == -1;
  GameObject* barrier = LastChildTagged(piece, left ? "LeftBarrier" : "RightBarrier");
  const Prefab& lamp = left ? leftLampTemplate : rightLampTemplate;
  if (!barrier || !lamp) {
    Debug::LogWarning("CrashyRacing: no barrier or lamp for a street lamp on " + piece.name() + ".");
    return;
  }
  Vector3 p = barrier->transform().position();
  Instantiate(lamp, Vector3(p.x, 0.5f, p.z), Quaternion::identity(), &piece.transform());
}

void GameManager::FillScenery(GameObject& piece) {
  GameObject* left = FirstChildTagged(piece, "LeftLand");
  GameObject* right = FirstChildTagged(piece, "RightLand");
  if (!left || !right) {
    Debug::LogWarning("CrashyRacing: road piece " + piece.name() + " has no LeftLand or RightLand; no scenery.");
    return;
  }
  Vector3 l = left->transform().position(), r = right->transform().position();
  // Three slots on each side, going outwards by 10. A left land at x = -15 gives -15, -25 and -35.
  const Vector3 slots[] = {l, l - Vector3(10, 0, 0), l - Vector3(20, 0, 0), r, r + Vector3(10, 0, 0), r + Vector3(20, 0, 0)};
  for (const Vector3& slot : slots) {
    if (!Chance(treeAndRockFrequency)) continue;
    GameObject* scenery = RandomChild(treeAndRockManager.get());
    if (!scenery) {
      WarnOnce(warnedNoScenery_, "CrashyRacing: no idle tree or rock left; the slot stays empty.");
      // An empty pool cannot fill the remaining slots either, so the whole piece is given up here.
      return;
    }
    scenery->SetActive(true);
    scenery->transform().SetPosition(slot);
    // Leaving the idle holder is what marks the object as taken; otherwise the next draw could
    // pick it again.
    scenery->transform().SetParent(&piece.transform());
  }
}

Routine GameManager::RecyclePaths() {
  for (;;) {
    RecycleStep();
    co_await NextFrame{};
  }
}

void GameManager::RecycleStep() {
  Camera* camera = Camera::main();
  if (!camera) {
    WarnOnce(warnedCamera_, "CrashyRacing: no main camera; the road is not recycled.");
    return;
  }
  if (listPath.empty()) return;
  // A piece counts as passed once its position is 15 behind the camera: with the camera at z = 100
  // the limit is 85.
  float limit = camera->transform().position().z - 15;
  if (listPathIndex < 0 || listPathIndex >= static_cast<int>(listPath.size())) listPathIndex = 0;
  // One piece is checked per frame. The index goes round the list in the order the pieces were
  // laid, so it points to the rearmost one.
  GameObject* piece = listPath[static_cast<size_t>(listPathIndex)].get();
  if (piece && piece->transform().position().z < limit) {
    float farthest = -Physics::Infinity;
    Vector3 at;
    for (const Ref<GameObject>& p : listPath)
      if (p && p->transform().position().z > farthest) {
        farthest = p->transform().position().z;
        at = p->transform().position();
      }
    // Placed one length beyond the farthest piece, which closes the road without a gap. With a
    // length of 20 and the farthest at 180, it goes to 200.
    piece->transform().SetPosition(at + Vector3(0, 0, zPathSize));
    // Scenery and gold go back to their holders before the piece is filled again, so they are
    // available for the new draw and do not pile up on the piece.
    for (GameObject* scenery : ChildrenTagged(*piece, "TreeAndRock")) {
      scenery->SetActive(false);
      scenery->transform().SetParent(treeAndRockManager ? &treeAndRockManager->transform() : nullptr);
    }
    for (GameObject* gold : ChildrenTagged(*piece, "Gold")) {
      gold->SetActive(false);
      gold->transform().SetParent(CoinParent());
    }
    FillScenery(*piece);
    std::vector<Vector3> lanes;
    // Read after the move, so the points belong to the piece's new place; they are raised by 1.
    for (GameObject* lane : ChildrenTagged(*piece, "Path")) lanes.push_back(lane->transform().position() + Vector3(0, 1, 0));
    // Traffic comes before gold, because PlaceGold avoids the point that PlaceTraffic has just
    // recorded.
    if (Chance(carFrequency)) PlaceTraffic(lanes);
    if (Chance(goldFrequency)) PlaceGold(*piece, lanes);
    listPathIndex = (listPathIndex + 1) % static_cast<int>(listPath.size());
  }
  // Runs on each step with a camera and a road, whether or not a piece was moved, since cars fall
  // behind at their own pace.
  ParkPassedTraffic(limit);
}

void GameManager::PlaceTraffic(const std::vector<Vector3>& lanes) {
  GameObject* car = RandomChild(unactiveCarManager.get());
  if (!car) {
    WarnOnce(warnedNoCar_, "CrashyRacing: no idle traffic car left; no traffic placed.");
    return;
  }
  // Only x is compared, so two cars in succession do not use the same lane. After a car at x = 4,
  // the points at x = 4 are left out.
  const Vector3* point = DrawPoint(lanes, [this](const Vector3& p) { return std::fabs(p.x - previousCarPos.x) > 1e-3f; });
  if (!point) {
    WarnOnce(warnedLanes_, "CrashyRacing: a road piece without a second lane; no traffic placed.");
    return;
  }
  previousCarPos = *point;
  car->transform().SetParent(nullptr);
  car->SetActive(true);
  bool reverse = Chance(reverseCarFrequency);
  // Absolute, so a car that was thrown about or drove the other way starts clean.
  car->transform().SetPositionAndRotation(*point, reverse ? Quaternion::Euler(0, 180, 0) : Quaternion::identity());
  if (Rigidbody* body = car->GetComponent<Rigidbody>()) {
    // A reused car gets back the constraints noted when the pool was built and loses all old
    // motion, so its last run does not affect this one.
    for (const auto& [pooled, constraints] : carConstraints_)
      if (pooled == car) body->SetConstraints(constraints);
    body->SetVelocity(Vector3::zero());
    body->SetAngularVelocity(Vector3::zero());
  }
  if (auto* traffic = car->GetComponent<hypercasual2::TrafficCar>()) {
    traffic->speed = Random::Range(minCarSpeed, maxCarSpeed);
    // Traffic takes twice as long as the player to change lanes: 0.6 s for a turn time of 0.3 s.
    traffic->turnTime = 2 * turnTime;
    traffic->isReverse = reverse;
    traffic->stop = false;
  }
  // ParkPassedTraffic looks through this holder only, so the car must be placed here to be
  // collected later.
  car->transform().SetParent(activeCarManager ? &activeCarManager->transform() : nullptr);
}

void GameManager::PlaceGold(GameObject& piece, const std::vector<Vector3>& lanes) {
  // Compares the whole point, not just x. A car just placed on this piece blocks its point, while
  // one on an earlier piece lies at another z and blocks nothing.
  const Vector3* point = DrawPoint(lanes, [this](const Vector3& p) { return !(p == previousCarPos); });
  if (!point) return;
  Transform* idle = CoinParent();
  GameObject* gold = nullptr;
  for (Transform* child : idle ? idle->children() : std::vector<Transform*>{})
    if (child->gameObject().CompareTag("Gold")) {
      gold = &child->gameObject();
      break;
    }
  if (!gold) {
    WarnOnce(warnedNoGold_, "CrashyRacing: no idle gold left; no gold placed.");
    return;
  }
  gold->SetActive(true);
  gold->transform().SetPositionAndRotation(Vector3(point->x, 0.7f, point->z), Quaternion::Euler(45, 0, 0));
  // As a child of the piece, gold that is still there returns to the pool when the piece is
  // recycled.
  gold->transform().SetParent(&piece.transform());
}

void GameManager::ParkPassedTraffic(float limit) {
  GameObject* active = activeCarManager.get();
  if (!active) return;
  // Works on a copy, because giving a car a new parent changes the holder's own list of children.
  std::vector<Transform*> cars = active->transform().children();
  for (Transform* car : cars) {
    if (car->position().z >= limit) continue;
    car->gameObject().SetActive(false);
    if (auto* traffic = car->gameObject().GetComponent<hypercasual2::TrafficCar>()) traffic->stop = false;
    // Back under the idle holder, the car can be drawn by PlaceTraffic again.
    car->SetParent(unactiveCarManager ? &unactiveCarManager->transform() : nullptr);
  }
}

Routine GameManager::AddScoreWhilePlaying() {
  while (_gameState == GameState::Playing) {
    co_await WaitForSeconds{0.5f};
    // The game can end during the half second of waiting; without this second test a point would
    // still be added afterwards. In play this gives two points a second.
    if (_gameState != GameState::Playing) break;
    if (ScoreManager* score = ScoreManager::Instance.get()) score->AddScore(1);
  }
}

// Each message has its own flag, kept by the caller. Several of these conditions can recur frame
// after frame and would otherwise flood the log.
void GameManager::WarnOnce(bool& warned, const std::string& message) {
  if (warned) return;
  warned = true;
  Debug::LogWarning(message);
}
