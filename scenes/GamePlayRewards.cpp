// The world's rewards: the wallet and distance displays, the distance-reward track and its
// claim card, the payout's coin burst, the street coins, the speed cameras and the nitro
// button.
#include "game/player/Nos_Limit.h"
#include "game/world/CheckPointMarkers.h"
#include "game/world/DistanceRewards.h"
#include "platform/media/Camera.h"
#include "platform/media/MotionBlur.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/Renderer.h"
#include "platform/packages/carphysics/CarMobileControls.h"
#include "platform/ui/PointerEvents.h"
#include "scenes/GamePlayAreas.h"

namespace scenes::gameplay {
namespace {
// One mark on the distance track, with the picture and caption shown for its reward. The number
// inside reward depends on the type beside it: for coins it is the amount, 1000 next to the
// caption "1000 COINS", while for a car it is the car's number, 7 next to "CarReward7".
struct TrackEntry {
  float km;
  const char* picture;
  const char* caption;
  RewardTypeWithIndex reward;
};

// Each reward is paid when the total passes its mark; the last mark closes the track.
// The showroom expects the cars 7, 12 and 14 from here.
const std::vector<TrackEntry>& Track() {
  // Built on the first call and handed out by reference from then on, so an entry keeps one
  // address for the whole run. RewardTrack relies on that when it recognises the last entry by its
  // address.
  static const std::vector<TrackEntry> track = {
      {1, "CoinsReward", "1000 COINS", {RewardType::coins, 1000}},
      {5, "RimReward", "NEW RIM", {RewardType::rim, 2}},
      {10, "CoinsReward", "2000 COINS", {RewardType::coins, 2000}},
      {20, "SpoilerReward", "NEW SPOILER", {RewardType::spoiler, 1}},
      {30, "CarReward7", "NEW CAR", {RewardType::car, 7}},
      {50, "CarReward12", "NEW CAR", {RewardType::car, 12}},
      {100, "CarReward14", "NEW CAR", {RewardType::car, 14}},
      {150, "", "", {}},
  };
  return track;
}

void Displays(Hub& hub, GameObject* hud) {
  Text* wallet = build::Label("DisplayCoins", hud, "0");
  wallet->gameObject().AddComponent<CoinsText>()->displaytext = wallet;
  auto* travel = build::Label("TravelDisplay", hud, "0.00 KM");
  auto* display = travel->gameObject().AddComponent<TravelDisplay>();
  display->displaytext = travel;
  hub.travelCovered = build::Label("travelCovered", hud, "0.00KM ");
  hub.speedDisplay = build::Object("speedDisplay", hud);
  build::Label("speedDisplayText", hub.speedDisplay.get(), "")->SetEnabled(false);
  // The points label that Hud made stays in the scene but is not drawn: disabling the Text leaves
  // its object and the hub's reference in place. Without the label this step is skipped.
  if (Text* points = hub.pointsDisplay.get()) points->SetEnabled(false);

  auto* burst = build::Object("CoinsSpawnAnimation", hud)->AddComponent<CoinsSpawnAnimation>();
  burst->coins = Prefab{"FlyingCoin", [](GameObject& go) { go.AddComponent<Image>()->sprite = "Coin"; }};
  // The burst aims at the object of the wallet label, so the label has to be built before it.
  burst->target = &wallet->gameObject();
  burst->coinsSound = build::Object("coinsSound", &burst->gameObject())->AddComponent<AudioSource>();
  burst->coinsSound->clip = AudioClip{"CoinsBurst", 1};
  hub.coinsSpawnAnimation = burst;

  auto* cash = build::Object("CoinManagerScript", hud)->AddComponent<CoinManagerScript>();
  cash->coinText = build::Label("CashText", &cash->gameObject(), "0");
  cash->audioSource = cash->gameObject().AddComponent<AudioSource>();
  cash->coinSound = AudioClip{"CoinPick", 0.5f};
}

void RewardTrack(Hub& hub, GameObject* canvas, GameObject* hud) {
  GameObject* panel = build::Panel("RewardHandlerOnDistance", hud);
  auto* track = panel->AddComponent<RewardHandlerOnDistance>();
  track->gameManager = &hub;
  for (const TrackEntry& e : Track()) {
    track->targetDistance.push_back(e.km);
    // The mark is stored before this test and the reward after it, so targetDistance ends with
    // eight entries, 1 to 150, and the three reward lists with seven. Index 3 is 20 km in the
    // first and the spoiler in the others. Moving the break up would lose the closing mark;
    // dropping it would add an empty reward.
    if (&e == &Track().back()) break;
    track->rewawdToBeClaimed.push_back(e.picture);
    track->rewardsAmount.push_back(e.caption);
    track->typeAndIndex.push_back(e.reward);
  }
  track->rewardImage = build::Panel("rewardImage", panel)->GetComponent<Image>();
  track->rewardName = build::Label("rewardName", panel, "");
  track->showTravel = build::Label("showTravel", panel, "");
  track->distanceBar = build::Panel("distanceBar", panel)->GetComponent<Image>();
  build::ButtonFor("OnClickRewardClaimed", panel, track, &RewardHandlerOnDistance::OnClickRewardClaimed);
  // The travel bar may be absent. Its image, reward picture and two labels are then left unset,
  // while the panel's own displays above are filled in any case.
  if (GameObject* bar = hub.travelBar.get()) {
    track->travelBar = bar->GetComponent<Image>();
    track->reward_Image = build::Panel("reward_Image", bar)->GetComponent<Image>();
    track->showrewardName = build::Label("showrewardName", bar, "");
    track->showDistance = build::Label("showDistance", bar, "");
  }

  track->animationObject = build::Panel("animationObject", canvas, false);
  build::Label("UnlockedText", track->animationObject.get(), "REWARD UNLOCKED");

  GameObject* card = build::Panel("rewardCard", canvas, false);
  track->rewardCard = card;
  track->cardImage = build::Panel("cardImage", card)->GetComponent<Image>();
  track->nameOnCard = build::Label("nameOnCard", card, "");
  // The card is both the button's parent and its target, so a press hides the button together with
  // the card.
  build::ButtonFor("rewardCard.SetActive(False)", card, card, &GameObject::SetActive, false);
  auto* particles = build::Object("RewardParticles", card)->AddComponent<RewardParticlesEnabled>();
  particles->particlesCamera = build::Object("particlesCamera", card, false);
  particles->particlesCamera->AddComponent<Camera>();
  particles->cardParticles = build::Object("cardParticles", card, false);
  particles->cardParticles->AddComponent<ParticleSystem>()->Play();
  particles->carCanvas = hub.carCanvas;
  particles->tpsCanvas = hub.tpsCanvas;
  particles->particlesDelay = 0.5f;
}

// Street coins along the west road, each with its pick-up effect as first child.
void StreetCoins(GameObject* world) {
  GameObject* coins = build::Object("StreetCoins", world);
  for (int i = 0; i < 8; ++i) {
    // The eight coins lie 10 apart in z, from -40 for coin0 to 30 for coin7.
    GameObject* coin = Volume("coin" + std::to_string(i), coins, {-200, 1, -40.0f + 10 * i}, {1, 1, 1}, "coin");
    coin->AddComponent<MeshRenderer>();
    build::Object("coinEffect", coin, false)->AddComponent<ParticleSystem>()->Play();
  }
}

// Speed cameras on two straight roads, each with its sign turned to the player.
void SpeedCameras(GameObject* world) {
  // This local type hides the platform's Camera inside the function; it is just a row of name,
  // place and volume size.
  struct Camera {
    const char* name;
    Vector3 at, size;
  };
  GameObject* cameras = build::Object("SpeedCameras", world);
  for (const Camera& c : {Camera{"SpeedCheckWest", {-100, 1, 0}, {12, 2, 2}},
                          Camera{"SpeedCheckSouth", {250, 1, -100}, {2, 2, 12}}}) {
    GameObject* check = Volume(c.name, cameras, c.at, c.size, "SpeedCheck");
    check->AddComponent<CheckPostSpeedLimit>();
    // The sign is placed 7 along x and 2 up from its check: (-93, 3, 0) for the west one and (257,
    // 3, -100) for the south one.
    GameObject* sign = Marker(std::string(c.name) + "Sign", check, c.at + Vector3{7, 2, 0});
    sign->AddComponent<SpeedCheckDirection>();
  }
}

void NitroButton(Hub& hub) {
  if (GameObject* button = hub.Nos_Button.get()) AddNitroButton(*button);
  // The blur is put on the main camera switched off, so it has no effect until something enables
  // it.
  if (Camera* cam = hub.maincam.get()) cam->gameObject().AddComponent<MotionBlur>()->SetEnabled(false);
  hub.Nito_Effect = build::Object("Nito_Effect", hub.uiCanvas.get(), false);
  hub.Nito_EffectRacing = build::Object("Nito_EffectRacing", hub.uiCanvas.get(), false);
}
}  // namespace

void AddNitroButton(GameObject& button) {
  auto* nitro = button.AddComponent<Nos_Limit>();
  nitro->buttonText = build::Label("buttonText", &button, "2");
  nitro->fillImage = build::Panel("fillImage", &button)->GetComponent<Image>();
  // The label and the fill image lie on the button. Taking them out of ray casts leaves the button
  // itself as what a touch hits.
  nitro->fillImage->raycastTarget = false;
  nitro->buttonText->raycastTarget = false;
  auto* events = button.AddComponent<EventTrigger>();
  // The listeners hold a Ref instead of the raw pointer and look it up on every event, so a press
  // or release that arrives after the component is gone does nothing.
  Ref<Nos_Limit> ref = nitro;
  events->onPointerDown.AddListener([ref] {
    if (Nos_Limit* n = ref.get()) {
      n->OnButtonDown();
      n->nitroshow();
    }
  });
  events->onPointerUp.AddListener([ref] {
    if (Nos_Limit* n = ref.get()) n->OnButtonUp();
  });
}

void DressPlayerCarRewards(GameObject& root, PlayerCarManager& car) {
  root.AddComponent<CoinScript>();
  car.nitroParticles = build::Object("nitroParticles", &root, false);
  car.nitroParticles->AddComponent<ParticleSystem>()->Play();
}

// Expects the main camera, the driving controls, the canvas and the HUD to exist: the helpers skip
// a nitro button or camera that is not there, without any message. BuildGamePlay therefore calls
// Cameras, DrivingControls and Hud first.
void BuildRewards(Hub& hub, GameObject* world, GameObject* canvas) {
  GameObject* hud = GameObject::Find("HUD");
  if (!hud) hud = canvas;
  Displays(hub, hud);
  RewardTrack(hub, canvas, hud);
  StreetCoins(world);
  SpeedCameras(world);
  NitroButton(hub);
}
}  // namespace scenes::gameplay
