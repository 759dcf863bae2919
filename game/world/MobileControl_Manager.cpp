/*
 * Runs the phone's screens. Start wires each app icon to a listener that opens a panel or starts
 * an action; the other click methods take a mode, car index, colour code or digit from their
 * caller. Actions reach the game through the GamePlayManager and PlayerCarManager singletons,
 * looked up at call time and tested before use. Choices that must outlast a scene load go into
 * PlayerPrefs. Three panels hide the map canvas while open, and OnClickBack shows it again.
 */
#include "game/world/MobileControl_Manager.h"

#include "game/frame/PlayerPrefKeys.h"
#include "game/player/PlayerCarManager.h"
#include "game/world/GamePlayManager.h"
#include "game/world/TimeScript.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ColorUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/media/Camera.h"
#include "platform/media/Material.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"

namespace {
// An empty reference is passed over, so a scene may leave a panel unassigned.
void Show(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
// Switches the canvas component and not its object, so the object stays active while the map is
// hidden.
void ShowCanvas(const Ref<Canvas>& canvas, bool on) {
  if (canvas) canvas->SetEnabled(on);
}
}  // namespace

// Invoke finds the method by name, so this string must match the one MissionSelect passes.
MobileControl_Manager::MobileControl_Manager() { Callable("OnClickRestart", [this] { OnClickRestart(); }); }

void MobileControl_Manager::Start() {
  if (Text* name = playerName.get()) name->text = PlayerPrefs::GetString(PlayerPrefKeys::PlayerName);
  // The listeners hold a Ref instead of a bare this and test it on each click, so a click after
  // the phone is destroyed does nothing.
  Ref<MobileControl_Manager> self = this;
  auto listen = [](const Ref<Button>& button, std::function<void()> onClick) {
    if (Button* b = button.get()) b->onClick.AddListener(std::move(onClick));
  };
  // Builds a click handler from a member pointer. The panel field is read at click time, so a
  // panel assigned after Start still opens.
  auto opens = [self](Ref<GameObject> MobileControl_Manager::*panel, bool hidesMap) {
    return [self, panel, hidesMap] {
      MobileControl_Manager* phone = self.get();
      if (!phone) return;
      Show(phone->*panel, true);
      if (hidesMap) ShowCanvas(phone->mapCanvas, false);
    };
  };
  listen(gameModeBtn, opens(&MobileControl_Manager::modeSelectionPanel, true));
  listen(carPaintBtn, opens(&MobileControl_Manager::carPaintpanel, false));
  listen(shopBtn, opens(&MobileControl_Manager::shopPanel, true));
  listen(galleryBtn, opens(&MobileControl_Manager::galleryPanel, false));
  listen(carGarageBtn, opens(&MobileControl_Manager::garagePanel, false));
  listen(weatherBtn, opens(&MobileControl_Manager::weatherPanel, false));
  listen(settingBtn, opens(&MobileControl_Manager::settingPanel, true));
  listen(dialBtn, opens(&MobileControl_Manager::dialPanel, false));
  listen(musicBtn, opens(&MobileControl_Manager::musicPanel, false));
  listen(contactBtn, opens(&MobileControl_Manager::contactPanel, false));
  listen(mapBtn, [self] {
    if (MobileControl_Manager* phone = self.get()) phone->OnClickMap();
  });
  listen(myCarBtn, [self] {
    if (MobileControl_Manager* phone = self.get()) phone->OnClickRespawnCar();
  });
  // Only toggles that have a track get its name.
  for (size_t i = 0; i < musicList.size() && i < musicButtons.size(); ++i)
    if (Toggle* toggle = musicButtons[i].get())
      if (Text* label = toggle->GetComponentInChildren<Text>(true)) label->text = musicList[i].name;
}

// ---------------------------------------------------------------- modes, missions, paint, weather

void MobileControl_Manager::OnclickSelectMode(int m) {
  if (GamePlayManager* hub = GamePlayManager::Instance.get()) hub->Mode_Change(m);
  // Mode 0 also stores mission 3, under the key MissionSelect writes; other modes leave the stored
  // mission alone. The spelling is part of the key, so readers must use it as it stands.
  if (m == 0) PlayerPrefs::SetInt("Misson", 3);
  PlayAnimation();
}

// Mission and mode 0 go into the prefs because the scene is reloaded two seconds later and this
// object's fields go with it; the loading panel shows meanwhile.
void MobileControl_Manager::MissionSelect(int number) {
  PlayerPrefs::SetInt("Misson", number);
  PlayerPrefs::SetInt("modeselected", 0);
  if (GamePlayManager* hub = GamePlayManager::Instance.get()) Show(hub->Loading, true);
  Invoke("OnClickRestart", 2);
}

void MobileControl_Manager::OnClickRestart() {
  // Time scale carries over a scene load, so a restart from a paused game would otherwise begin
  // frozen.
  Time::SetTimeScale(1);
  SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex);
}

// The code comes without its hash sign: FF0000 is parsed as #FF0000. One that does not parse
// returns before the material is touched.
void MobileControl_Manager::OnClickColorChange(const std::string& code) {
  Color color;
  if (!ColorUtility::TryParseHtmlString("#" + code, color)) {
    Debug::LogError("Paint: '" + code + "' is no colour code; the car keeps its paint");
    return;
  }
  if (PlayerCarManager* car = PlayerCarManager::Instance.get(); car && car->bodyMaterial)
    car->bodyMaterial->SetColor("_Color", color);
  PlayAnimation();
}

void MobileControl_Manager::OnClickWeather(const std::string& weather) {
  TimeScript::TimerOn = false;
  PlayAnimation();
  // Stored before the hub's Environment() call, so the new choice is already in place when that
  // runs.
  PlayerPrefs::SetString("Environment", weather);
  if (GamePlayManager* hub = GamePlayManager::Instance.get()) hub->Environment();
}

// ---------------------------------------------------------------- cars

void MobileControl_Manager::OnClickChangeCar(int index) {
  // While isCarOn is set the swap is refused: the alert shows, and HideAlert takes it down after 2
  // seconds.
  if (GamePlayManager::isCarOn) {
    if (GamePlayManager* hub = GamePlayManager::Instance.get()) {
      Show(hub->alertPanel, true);
      StartCoroutine(HideAlert());
    }
    return;
  }
  GamePlayManager* hub = GamePlayManager::Instance.get();
  if (!hub) {
    Debug::LogError("GamePlayManager.Instance is null.");
    return;
  }
  if (hub->ReplacePlayerVehicle(index)) PlayAnimation();
}

Routine MobileControl_Manager::HideAlert() {
  co_await WaitForSeconds{2};
  // The hub is looked up again because it may have gone during the wait.
  if (GamePlayManager* hub = GamePlayManager::Instance.get()) Show(hub->alertPanel, false);
}

// Does nothing unless the hub, its car and body, the main camera and the character exist.
void MobileControl_Manager::OnClickRespawnCar() {
  GamePlayManager* hub = GamePlayManager::Instance.get();
  GameObject* car = hub ? hub->playerVehicle.get() : nullptr;
  Rigidbody* body = car ? car->GetComponent<Rigidbody>() : nullptr;
  Camera* camera = Camera::main();
  GameObject* character = hub ? hub->tpsPlayer.get() : nullptr;
  if (!body || !camera || !character) return;
  // The body is made dynamic and then stopped, so the car does not carry its old speed to the new
  // place.
  body->SetIsKinematic(false);
  body->SetVelocity({});
  Transform& view = camera->transform();
  // The view supplies x and z, the character the height. A camera at (10, 3, 0) looking along +z,
  // with the character at height 0, puts the car at (10, 1, 5). A view tilted up or down brings
  // the car nearer than 5 units horizontally.
  Vector3 ahead = view.position() + view.forward() * 5;
  car->transform().SetPosition({ahead.x, character->transform().position().y + 1, ahead.z});
  PlayAnimation();
}

// ---------------------------------------------------------------- map and music

void MobileControl_Manager::OnClickMap() {
  if (Button* open = mapOpenBtn.get()) open->onClick.Invoke();
  PlayAnimation();
}

void MobileControl_Manager::Play(int track) {
  AudioSource* source = music.get();
  // A bad index returns before the clip changes, so the current track is left alone.
  if (!source || track < 0 || track >= static_cast<int>(musicList.size())) return;
  source->clip = musicList[static_cast<size_t>(track)];
  source->Play();
}

void MobileControl_Manager::OnclickMusic(int m) { Play(m); }

// Steps through the list in order, with no random draw. Since z starts at 0 and grows first, three
// tracks play as 1, 2, 0, 1; a single track wraps to 0 each time. OnclickMusic does not move z.
void MobileControl_Manager::OnclickRandomMusic() {
  if (musicList.empty()) return;
  z += 1;
  if (z >= static_cast<int>(musicList.size())) z = 0;
  Play(z);
}

// ---------------------------------------------------------------- dial pad

void MobileControl_Manager::AddDigit(const std::string& digit) {
  // The length is tested before adding: at 14 characters one more digit fits, at 15 it is dropped.
  if (dialedNumber.size() < kMaxDigits) dialedNumber += digit;
  UpdateInputField();
}

void MobileControl_Manager::DeleteDigit() {
  // Calling pop_back on an empty string is undefined, hence the test.
  if (!dialedNumber.empty()) dialedNumber.pop_back();
  UpdateInputField();
}

void MobileControl_Manager::CallNumber() {
  Debug::Log("Calling: " + dialedNumber);
  dialedNumber.clear();
}

void MobileControl_Manager::ClearNumber() {
  dialedNumber.clear();
  UpdateInputField();
}

void MobileControl_Manager::UpdateInputField() {
  if (InputField* field = inputField.get()) field->SetText(dialedNumber);
}

// ---------------------------------------------------------------- panels

void MobileControl_Manager::AllPanelOff() {
  // The mode, shop and setting panels, which hide the map, are not in this list, and the map
  // canvas is not touched; OnClickBack covers both.
  for (const Ref<GameObject>* panel :
       {&carPaintpanel, &galleryPanel, &garagePanel, &weatherPanel, &dialPanel, &musicPanel, &contactPanel})
    Show(*panel, false);
  if (GamePlayManager* hub = GamePlayManager::Instance.get()) Show(hub->alertPanel, false);
  ClearNumber();
}

void MobileControl_Manager::OnClickBack() {
  for (const Ref<GameObject>* panel : {&modeSelectionPanel, &carPaintpanel, &shopPanel, &galleryPanel, &garagePanel,
                                       &weatherPanel, &settingPanel, &dialPanel, &musicPanel, &contactPanel})
    Show(*panel, false);
  ShowCanvas(mapCanvas, true);
}

void MobileControl_Manager::PlayAnimation() {
  GamePlayManager* hub = GamePlayManager::Instance.get();
  if (!hub || !hub->tpsPlayer) return;
  if (Animator* animator = hub->tpsPlayer->GetComponentInChildren<Animator>(true)) animator->Play("Phone_Tap");
}
