// The player car's share in the player's progress: the distance driven in free ride
// against the next distance reward, the speed cameras, the points boxes and their coin
// credit, and nitro.
#include "game/frame/PlayerPrefKeys.h"
#include "game/player/Nos_Limit.h"
#include "game/player/PlayerCarManager.h"
#include "game/world/DistanceRewards.h"
#include "game/world/GamePlayManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/media/Camera.h"
#include "platform/media/MotionBlur.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/packages/tweening/Tween.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"

namespace {
// Stored distances and targets are in kilometres; this factor is applied to the displayed numbers
// only.
constexpr float kMilesPerKilometre = 0.62f;
// Equal to kFlight, so the coins are paid as the first label of a burst ends its flight.
constexpr float kCreditDelay = 1.5f;
constexpr float kFlight = 1.5f;
constexpr int kSpeedReward = 500;
constexpr int kBoxReward = 200;

// Null when the hub, its display or the label is missing, so callers check the result.
Text* SpeedLabel(GamePlayManager* hub) {
  GameObject* display = hub ? hub->speedDisplay.get() : nullptr;
  return display ? display->GetComponentInChildren<Text>(true) : nullptr;
}
}  // namespace

// Adds the straight line from the last position to this one. The stored total is only read here;
// StoreDistance writes it.
void PlayerCarManager::TrackDistance() {
  Vector3 position = transform().position();
  if (!GamePlayManager::challangeMode) totalDistance += Vector3::Distance(lastPosition, position);
  // Also during challenges, so that the end of one adds no jump.
  lastPosition = position;

  float km = PlayerPrefs::GetFloat("TotalTraveled") + totalDistance / 1000;
  if (!rewardPanel_) rewardPanel_ = Object::FindObjectOfType<RewardHandlerOnDistance>();
  if (RewardHandlerOnDistance* panel = rewardPanel_.get()) {
    float target = panel->target_running;
    bool miles = PlayerPrefs::GetInt("Units") != 0;
    float factor = miles ? kMilesPerKilometre : 1;
    std::string d = Format::Fixed(km * factor, 2), t = Format::Fixed(target * factor, 2);
    const char* unit = miles ? "MP" : "KM";
    if (Text* label = panel->showTravel.get()) label->text = d + " " + unit + " /" + t + unit;
    if (Text* label = panel->showDistance.get()) label->text = d + " <color=white>/" + t + unit + "</color>";
    // Both sides are in kilometres, so the bars don't depend on the unit. With 2.5 km driven of
    // 10, the labels show 1.55 and 6.20 in miles and the fill is 0.25.
    float fill = target > 0 ? km / target : 0;
    if (Image* bar = panel->distanceBar.get()) bar->SetFillAmount(fill);
    if (Image* bar = panel->travelBar.get()) bar->SetFillAmount(fill);
  }
  GamePlayManager* hub = gameManager.get();
  if (Text* covered = hub ? hub->travelCovered.get() : nullptr; covered && !covered->text.empty())
    covered->text = Format::Fixed(km, 2) + "KM ";
}

// The stored total is in kilometres and totalDistance in metres. TrackDistance shows the sum of
// the two, so the drive's part must be cleared once it is stored.
void PlayerCarManager::StoreDistance() {
  tempdist = totalDistance / 1000;
  PlayerPrefs::SetFloat("TotalTraveled", PlayerPrefs::GetFloat("TotalTraveled") + tempdist);
  // Stored once: a second disable of the same drive adds nothing more.
  totalDistance = 0;
}

void PlayerCarManager::SpeedCheck() {
  GamePlayManager* hub = Hub();
  Text* label = SpeedLabel(hub);
  float speed = carController ? carController->speed() : 0;
  if (label) label->SetEnabled(true);
  // Exactly 120 counts as captured.
  if (speed < kSpeedCheckLimit) {
    if (label) {
      label->color = Color::red();
      label->text = "Too Slow " + Format::Whole(speed) + "/kph";
    }
    // Must be zeroed, or the credit below would pay the previous reward again.
    rewardamount = 0;
  } else {
    if (label) {
      label->color = Color::green();
      label->text = "Speed Captured " + Format::Whole(speed) + "/kph";
    }
    rewardamount = kSpeedReward;
    FlyPointsLabel("500+", Color::green());
  }
  // Started even for a reward of 0, because the credit also clears the speed text after its delay.
  StartCoinCredit();
}

// A paint box adds 200 and another box takes 200. From 0, 25 paint boxes bring the count to 5000
// and the 26th completes the level. Coins are credited separately, so a box at the target still
// pays.
void PlayerCarManager::PointsBox(bool paint) {
  GamePlayManager* hub = Hub();
  if (paint) {
    rewardamount = kBoxReward;
    FlyPointsLabel("+200", Color::green());
    if (tempcount < kPointsTarget) {
      tempcount += kBoxReward;
      pointsLevelCompleted_ = false;
    } else if (!pointsLevelCompleted_) {
      // Completes the level once; later boxes only show their points.
      pointsLevelCompleted_ = true;
      if (hub) hub->LevelCompleted();
    }
  } else {
    rewardamount = -kBoxReward;
    FlyPointsLabel("-200", Color::red());
    if (tempcount > 0) tempcount -= kBoxReward;
  }
  if (hub) {
    if (Text* t = hub->gainPointText.get()) t->text = Format::Whole(tempcount);
    if (Image* bar = hub->gainPointBar.get()) bar->SetFillAmount(tempcount / kPointsTarget);
  }
  StartCoinCredit();
}

// Only the display: the amount paid comes from rewardamount, so the text and colour passed here
// must agree with it.
void PlayerCarManager::FlyPointsLabel(const std::string& text, Color color) {
  Text* label = pointsDisplay.get();
  if (!label) return;
  label->text = text;
  label->color = color;
  label->SetEnabled(true);
  if (GameObject* coins = GameObject::Find("DisplayCoins"))
    Tweening::Move(label->transform(), coins->transform().position(), kFlight);
  Tweening::Scale(label->transform(), 0.5f, kFlight);
  Tweening::Fade(*label, 0.8f, kFlight);
}

// The caller sets rewardamount first. The current burst number goes with the coroutine, which uses
// it to tell whether its coins have been paid already.
void PlayerCarManager::StartCoinCredit() {
  pendingCoins_ += rewardamount;
  StartCoroutine(SpawnCoinsDelay(creditBurst_));
}

// A box worth 200 at 0 s and a speed camera worth 500 at 1 s both carry burst 0. The first lands
// at 1.5 s, pays 700 and makes the burst 1; the second lands at 2.5 s, finds another number and
// ends.
Routine PlayerCarManager::SpawnCoinsDelay(int burst) {
  co_await WaitForSeconds{kCreditDelay};
  // The burst's first credit has paid it all.
  if (burst != creditBurst_) co_return;
  ++creditBurst_;
  // The balance never goes below zero: 100 coins with -200 pending become 0.
  int coins = std::max(0, PlayerPrefs::GetInt(PlayerPrefKeys::CoinsKey) + pendingCoins_);
  pendingCoins_ = 0;
  PlayerPrefs::SetInt(PlayerPrefKeys::CoinsKey, coins);
  if (GameObject* display = GameObject::Find("DisplayCoins"))
    if (Text* t = display->GetComponent<Text>()) t->text = std::to_string(coins);
  if (Text* label = pointsDisplay.get()) {
    // A later box of the same burst may have sent the label flying again. Its movement must end
    // first, or it would overwrite the position and scale reset below.
    Tweening::Kill(label->transform());
    label->SetEnabled(false);
    label->transform().SetLocalPosition(Vector3::zero());
    label->color.a = 1;
    label->transform().SetLocalScale(Vector3::one());
  }
  if (Text* label = SpeedLabel(gameManager.get())) label->text = "";
}

// The top speed is computed from the hub's normal speed, not from the car's current one, so
// switching nitro on twice doesn't add the boost twice and switching it off restores the normal
// speed.
void PlayerCarManager::NitroEnable(bool on) {
  CarController* car = carController.get();
  GamePlayManager* hub = gameManager.get();
  if (!car || !hub) {
    Debug::LogWarning("PlayerCarManager: nitro without a car controller or a hub");
    return;
  }
  car->topSpeed = hub->Car_Set_Speed + (on ? Nos_Limit::kTopSpeedBoost : 0);
  if (Camera* cam = hub->maincam.get())
    if (auto* blur = cam->GetComponent<MotionBlur>()) blur->SetEnabled(on);
  for (const Ref<GameObject>* effect : {&hub->Nito_Effect, &hub->Nito_EffectRacing, &nitroParticles})
    if (GameObject* go = effect->get()) go->SetActive(on);
}
