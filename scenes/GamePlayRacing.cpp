// The race in the world's `racingObject`: a lobby that finds two opponents, then the racing
// kit on a circuit round the block south-west of the villa (through the tunnel), with the
// player's chosen car as the racing car, two opponents on the kit's drivers, the race
// camera and the race UI around the racing panels.
#include <string>
#include <vector>

#include "game/frame/AdPlacements.h"
#include "game/player/RacingCarManager.h"
#include "game/world/RaceLobby.h"
#include "game/world/RacingModeHandler.h"
#include "platform/animation/Animator.h"
#include "platform/media/Camera.h"
#include "platform/media/LineRenderer.h"
#include "platform/media/MotionBlur.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/Renderer.h"
#include "platform/media/TextMesh.h"
#include "platform/packages/carphysics/CarMobileControls.h"
#include "platform/packages/panelanimation/PanelAnimation.h"
#include "platform/packages/racingkit/RaceCameraManager.h"
#include "platform/packages/racingkit/RaceManager.h"
#include "platform/packages/racingkit/RaceUI.h"
#include "platform/store/PlayerPrefs.h"
#include "scenes/GamePlayAreas.h"

namespace scenes::gameplay {
namespace {
// The circuit, clockwise: north up the west road through the tunnel, east along the
// villa's street, south down the middle road, west along the south street, and over
// the line just past the grid.
const std::vector<Vector3>& Circuit() {
  // The order is the driving order. The last point closes the lap: its 20-wide volume covers z -80
  // to -60, so the front grid slot at z -85 starts 5 short of it and no car begins the race inside
  // it. The list is static, so the returned reference stays valid.
  static const std::vector<Vector3> points = {
      {-100, 1, -40}, {-60, 1, 0}, {0, 1, -40}, {-40, 1, -100}, {-100, 1, -70}};
  return points;
}

// A saved index outside the table, such as -1 or one equal to its size, falls back to the first
// design. The table must not be empty.
const PlayerCarDesign& SelectedDesign() {
  const auto& designs = PlayerCarDesigns();
  int index = PlayerPrefs::GetInt("SelectedVehicle");
  return index >= 0 && index < static_cast<int>(designs.size()) ? designs[static_cast<size_t>(index)]
                                                                 : designs.front();
}

// The player's chosen car, as the showroom dressed it, with the racing car component.
void RacingCar(GameObject& root) {
  // The selection is read when this runs on a car's root, so the car follows the choice saved at
  // that moment.
  const PlayerCarDesign& d = SelectedDesign();
  root.SetTag("Player");
  root.SetLayer(25);
  BuildCar(root, d.tuning);
  auto* racer = root.AddComponent<RacingCarManager>();
  CarLook(root, d, true);
  racer->bodyMaterial = Material::Shared(BodyMaterialName(d), d.paint);
  racer->bodyTexture = Texture{std::string(d.name) + "Clean"};
  // The lights, splash and particle objects start inactive. The shadow differs: its object is
  // active and only its renderer is off, so switching it on means enabling the renderer.
  racer->brakeLights = build::Object("brakeLights", &root, false);
  racer->reverseLight = build::Object("reverseLight", &root, false);
  racer->carShadow = build::Object("carShadow", &root);
  racer->carShadow->AddComponent<MeshRenderer>()->SetEnabled(false);
  racer->waterSplash = build::Object("waterSplash", &root, false);
  racer->smokeParticles = build::Object("smokeParticles", &root, false);
  racer->smokeParticles->AddComponent<ParticleSystem>()->Play();
  racer->fireParticles = build::Object("fireParticles", &root, false);
  racer->fireParticles->AddComponent<ParticleSystem>()->Play();
  racer->nitroParticles = build::Object("nitroParticles", &root, false);
  racer->nitroParticles->AddComponent<ParticleSystem>()->Play();
}

// An opponent: a car of the showroom's table in its own paint, with its floating name.
Prefab Opponent(const char* name, int design, Color paint) {
  // The lambda keeps the name as a bare pointer, so it must outlive the prefab; the callers pass
  // string literals. The design index is used without a range check and must lie inside the
  // showroom's table.
  return Prefab{name, [design, paint, name](GameObject& root) {
                  BuildCar(root, PlayerCarDesigns()[static_cast<size_t>(design)].tuning);
                  // The material's name is built from the opponent's own, so RacingOpponent0 uses
                  // RacingOpponent0Body and the two opponents do not share one paint.
                  build::Object("body", &root)->AddComponent<MeshRenderer>()->sharedMaterials = {
                      Material::Shared(std::string(name) + "Body", paint)};
                  GameObject* tag = Marker("NameTag", &root, {0, 2.2f, 0});
                  // Set in the car's own space, so the name floats 2.2 above the root wherever the
                  // car is placed.
                  tag->transform().SetLocalPosition({0, 2.2f, 0});
                  auto* text = tag->AddComponent<TextMesh>();
                  text->text = "Racer";
                  tag->AddComponent<OpponentNameDisplay>()->nameText = text;
                }};
}

// The race checkpoints, lit one at a time, each with its beacon and distance label.
std::vector<Ref<GameObject>> Checkpoints(GameObject* kit) {
  GameObject* parent = build::Object("RaceCheckpoints", kit);
  std::vector<Ref<GameObject>> checkpoints;
  // One checkpoint per circuit point, in the same order, so index i means the same place in both
  // lists.
  for (size_t i = 0; i < Circuit().size(); ++i) {
    GameObject* point = Volume("RaceCheckPoint" + std::to_string(i), parent, Circuit()[i], {20, 4, 20}, "CheckPoint");
    // Each starts inactive, so none is lit until the race switches it on.
    point->SetActive(false);
    auto* beacon = point->AddComponent<RacingModeCheckPoint>();
    beacon->line = point->AddComponent<LineRenderer>();
    beacon->line->startWidth = beacon->line->endWidth = 0.6f;
    beacon->pos1 = build::Object("pos1", point);
    beacon->pos2 = build::Object("pos2", point);
    beacon->min = 2;
    beacon->max = 12;
    beacon->distanceDisplay = build::Label("distanceDisplay", point, "");
    checkpoints.emplace_back(point);
  }
  return checkpoints;
}

// Gathers what the race manager needs: the car prefabs, the grid, the checkpoints and the UI,
// which is built beforehand and passed in. The cars are handed over as prefabs, so none is built
// here.
void Kit(GameObject* kit, RaceUI* ui) {
  auto* race = kit->AddComponent<RaceManager>();
  race->playerCar = Prefab{"RacingCar", RacingCar};
  // Designs 5 and 9 of the showroom's table, which must therefore hold at least ten.
  race->opponentCars = {Opponent("RacingOpponent0", 5, {0.9f, 0.9f, 0.1f}), Opponent("RacingOpponent1", 9, {0.1f, 0.8f, 0.3f})};
  GameObject* grid = build::Object("RaceGrid", kit);
  // One slot in front and two a row behind, 8 back and 8 to either side, enough for the player and
  // two opponents. The name takes the list's size before the slot is added, so the slots are
  // numbered 0, 1 and 2.
  for (Vector3 at : {Vector3{-100, 0.5f, -85}, Vector3{-108, 0.5f, -93}, Vector3{-92, 0.5f, -93}})
    race->startPositions.emplace_back(Marker("RaceGridSlot" + std::to_string(race->startPositions.size()), grid, at));
  race->racingCheckpoints = Checkpoints(kit);
  race->totalLaps = 1;
  race->raceUI = ui;
  auto* handler = build::Object("RacingModeHandler", kit)->AddComponent<RacingModeHandler>();
  // Taken from the manager's list after it is filled, so both work on the same checkpoints in the
  // same order.
  handler->racingCheckpoints = race->racingCheckpoints;

  GameObject* view = build::Object("RaceCamera", kit);
  view->SetTag("MainCamera");
  view->transform().SetPosition({-100, 3, -93});
  auto* camera = view->AddComponent<Camera>();
  view->AddComponent<MotionBlur>()->SetEnabled(false);
  auto* cameras = kit->AddComponent<RaceCameraManager>();
  cameras->playerCamera = camera;
  cameras->raceManager = race;
}

// Two opponent slots that find their racers while the clock runs; the start button comes
// after 10 s and starts the race.
void Lobby(GameObject* panels, GameObject* kit) {
  GameObject* lobby = build::Panel("RaceLobby", panels);
  // Starting the race is just activating the kit, which BuildRacing leaves inactive. The listener
  // added next then puts the lobby away.
  Button* start = build::ButtonFor("startBtn", lobby, kit, &GameObject::SetActive, true);
  // The lobby is held through a Ref, so a click after it has been destroyed does nothing to it.
  start->onClick.AddListener([lobby = Ref<GameObject>(lobby)] {
    if (GameObject* go = lobby.get()) go->SetActive(false);
  });
  // Hidden only after it is wired up. Both slots below receive this object, so they can bring it
  // back when their wait is over.
  start->gameObject().SetActive(false);
  // Text for the lobby only, not read from the opponents' designs. It needs one entry for each
  // slot the loop makes.
  const char* vehicles[] = {"MUSCLE V8", "RALLY HATCH"};
  for (int i = 0; i < 2; ++i) {
    GameObject* slot = build::Object("LobbySlot" + std::to_string(i), lobby);
    auto* waiting = slot->AddComponent<FakeWaitingImage>();
    GameObject* image = build::Panel("opponentImage", slot);
    image->AddComponent<Animator>()->AddState("Spin");
    waiting->sprite = image->GetComponent<Image>();
    waiting->loading = "LobbyLoading";
    waiting->tick = "LobbyTick";
    waiting->playerName = build::Label("playerName", slot, "OPPONENT " + std::to_string(i + 1));
    waiting->vehicleName = build::Label("vehicleName", slot, vehicles[i]);
    waiting->timeDisplayText = build::Label("timeDisplayText", slot, "");
    waiting->time = 10;
    waiting->startBtn = &start->gameObject();
  }
}

// Builds the race's screens under the racing panels and returns the UI for Kit to connect to the
// manager. The countdown, racing and finish panels start inactive, while the object holding RaceUI
// stays on to control them.
RaceUI* RaceScreens(Hub& hub, GameObject* panels) {
  auto* ui = build::Object("RaceUI", panels)->AddComponent<RaceUI>();
  ui->countdownPanel = build::Panel("raceCountdownPanel", panels, false);
  ui->countdownText = build::Label("raceCountdownText", ui->countdownPanel.get(), "");

  GameObject* racing = build::Object("RacingUI", panels, false);
  auto* section = racing->AddComponent<RacingUIPanel>();
  section->lapText = build::Label("lapText", racing, "");
  section->positionText = build::Label("positionText", racing, "");
  section->capturedPanel = build::Panel("capturedPanel", racing, false);
  section->capturedPanel->AddComponent<CanvasGroup>();
  section->capturedPanel->AddComponent<PanelAnimation>()->introDuration = 0.8f;
  build::Label("capturedText", section->capturedPanel.get(), "CHECKPOINT");
  ui->racingUI = section;
  // The world's nitro effect moves under the racing UI, so it is shown and hidden together with
  // it. Without an effect in the hub, this step is skipped.
  if (GameObject* effect = hub.Nito_EffectRacing.get()) effect->transform().SetParent(&racing->transform());

  ui->finishPanel = build::Panel("raceFinishPanel", panels, false);
  ui->finishPositionText = build::Label("finishPositionText", ui->finishPanel.get(), "");
  // The advert is a sibling of the finish panel, not its child, and starts hidden. The finish
  // panel's RacingAdEnable gets the reference, and the second button closes the advert by passing
  // false to its SetActive.
  GameObject* advert = build::Panel("racingAdPanel", panels, false);
  build::ButtonFor("showAD", advert, advert->AddComponent<AdsHandler>(), &AdsHandler::showAD);
  build::ButtonFor("racingAdPanel.SetActive(False)", advert, advert, &GameObject::SetActive, false);
  ui->finishPanel->AddComponent<RacingAdEnable>()->adprefeb = advert;
  return ui;
}

// The race's own driving buttons (the world's are hidden in a race), its nitro button among them.
void RaceControls(GameObject* panels) {
  using T = CarUIButton::ButtonType;
  GameObject* controls = build::Object("raceControls", panels);
  // Pedals, handbrake and nitro sit on the right, steering on the left. At 100 wide, the two
  // steering buttons, centred at x 150 and 350, leave a gap of 100 between them.
  const struct {
    const char* name;
    T type;
    Vector3 at;
  } buttons[] = {{"raceGasButton", T::Gas, {1750, 150, 0}},         {"raceBrakeButton", T::Brake, {1550, 130, 0}},
                 {"raceHandbrakeButton", T::Handbrake, {1650, 330, 0}}, {"raceLeftButton", T::Left, {150, 150, 0}},
                 {"raceRightButton", T::Right, {350, 150, 0}},      {"Nos_ButtonRacing", T::Boost, {1750, 450, 0}}};
  for (const auto& b : buttons) {
    GameObject* button = build::Panel(b.name, controls);
    button->transform().SetPosition(b.at);
    button->AddComponent<RectTransform>()->sizeDelta = {100, 100};
    button->AddComponent<CarUIButton>()->buttonType = b.type;
    // Only the boost button gets the extra nitro parts; the others need just their type.
    if (b.type == T::Boost) AddNitroButton(*button);
  }
}
}  // namespace

// Needs the racing object with its RacingPanels child already in place; if either is missing, no
// race is built.
void BuildRacing(Hub& hub) {
  GameObject* race = hub.racingObject.get();
  Transform* panelsAt = race ? race->transform().Find("RacingPanels") : nullptr;
  if (!panelsAt) return;
  GameObject* panels = &panelsAt->gameObject();
  // Built inactive, so the race does not run behind the lobby; the start button activates it.
  GameObject* kit = build::Object("RacingKit", race, false);
  // The order matters: Kit needs the UI made here, and Lobby needs the kit for its start button.
  RaceUI* ui = RaceScreens(hub, panels);
  Kit(kit, ui);
  Lobby(panels, kit);
  RaceControls(panels);
  // Comes last, once the screens, the lobby and the driving buttons are all under the panels.
  build::LayOutControls(panels, 0.5f, 1);
}
}  // namespace scenes::gameplay
