// The phone the player carries in the open world, opened from the HUD's phone button, and
// the car canvas's switch to the on-screen controls.
#include <algorithm>
#include <string>

#include "game/player/SwtichController.h"
#include "game/world/MobileControl_Manager.h"
#include "platform/animation/Animator.h"
#include "platform/media/AudioSource.h"
#include "scenes/GamePlayAreas.h"

namespace scenes::gameplay {
namespace {
using Phone = MobileControl_Manager;

// An app icon on the phone's home screen and the panel it opens beside it (named after
// their fields).
GameObject* App(Phone& phone, GameObject* home, const std::string& iconName, Ref<Button> Phone::*icon,
                const std::string& panelName = "", Ref<GameObject> Phone::*panel = nullptr) {
  // The fields arrive as pointers to members, so one helper fills whichever of the phone's fields
  // the caller names. With no panel field, as for the settings and map icons, only the icon is
  // made and the result is null, so that result must not be handed on to Buttons.
  phone.*icon = build::Panel(iconName, home)->AddComponent<Button>();
  if (!panel) return nullptr;
  // The panel goes beside the home screen, under their common parent, and starts inactive. Hiding
  // the home screen therefore does not hide an open app, and the home screen must already have a
  // parent.
  GameObject* p = build::Panel(panelName, &home->transform().parent()->gameObject(), false);
  phone.*panel = p;
  return p;
}

// Each app with a panel gets this pair, added after the app's own controls.
void Buttons(Phone& phone, GameObject* panel) {
  build::ButtonFor("AllPanelOff", panel, &phone, &Phone::AllPanelOff);
  build::ButtonFor("OnClickBack", panel, &phone, &Phone::OnClickBack);
}
}  // namespace

// The settings panel and the HUD's phone and map buttons are looked up by name, so they must exist
// before this runs. One that is not found is skipped.
void BuildPhone(Hub& hub, GameObject* canvas) {
  if (GameObject* controls = hub.carCanvas.get()) controls->AddComponent<SwtichController>();

  // The phone has a canvas of its own: its home screen and each app's panel get a band of it.
  GameObject* phoneCanvas = build::Object("MobileCanvas");
  phoneCanvas->AddComponent<Canvas>();
  // The component sits on the canvas rather than on the home screen, so switching the screen off
  // does not switch the phone itself off.
  auto* phone = phoneCanvas->AddComponent<Phone>();
  GameObject* screen = build::Panel("MobilePanel", phoneCanvas, false);
  phone->playerName = build::Label("playerName", screen, "");

  GameObject* modes = App(*phone, screen, "gameModeBtn", &Phone::gameModeBtn, "modeSelectionPanel", &Phone::modeSelectionPanel);
  // Each mode gets two buttons with the same index: m = 2 makes OnclickSelectMode(2) and
  // MissionSelect(2).
  for (int m = 0; m < 4; ++m) {
    build::ButtonFor("OnclickSelectMode(" + std::to_string(m) + ")", modes, phone, &Phone::OnclickSelectMode, m);
    build::ButtonFor("MissionSelect(" + std::to_string(m) + ")", modes, phone, &Phone::MissionSelect, m);
  }
  Buttons(*phone, modes);

  GameObject* paint = App(*phone, screen, "carPaintBtn", &Phone::carPaintBtn, "carPaintpanel", &Phone::carPaintpanel);
  // The colour travels as text, six hex digits without a leading #, and the same text ends up in
  // the button's name.
  for (const char* code : {"FF0000", "0055FF", "FFD700", "FFFFFF", "111111", "00C853"})
    build::ButtonFor(std::string("OnClickColorChange(") + code + ")", paint, phone, &Phone::OnClickColorChange,
                     std::string(code));
  Buttons(*phone, paint);

  Buttons(*phone, App(*phone, screen, "shopBtn", &Phone::shopBtn, "shopPanel", &Phone::shopPanel));
  Buttons(*phone, App(*phone, screen, "galleryBtn", &Phone::galleryBtn, "galleryPanel", &Phone::galleryPanel));

  GameObject* garage = App(*phone, screen, "carGarageBtn", &Phone::carGarageBtn, "garagePanel", &Phone::garagePanel);
  // Indices run from 0 to 15; a further car gets no button until this bound is raised.
  for (int car = 0; car < 16; ++car)
    build::ButtonFor("OnClickChangeCar(" + std::to_string(car) + ")", garage, phone, &Phone::OnClickChangeCar, car);
  Buttons(*phone, garage);

  GameObject* weather = App(*phone, screen, "weatherBtn", &Phone::weatherBtn, "weatherPanel", &Phone::weatherPanel);
  // These words are the handler's arguments as well as the buttons' names, so a changed spelling
  // here must be matched in OnClickWeather.
  for (const char* w : {"Sunny", "Night", "Rainy", "Snow"})
    build::ButtonFor(std::string("OnClickWeather(") + w + ")", weather, phone, &Phone::OnClickWeather, std::string(w));
  Buttons(*phone, weather);

  // The settings app is the world's settings panel.
  App(*phone, screen, "settingBtn", &Phone::settingBtn);
  // No second panel is made: the phone points at the one already under the world's canvas.
  if (Transform* settings = canvas->transform().Find("SettingsPanel")) phone->settingPanel = &settings->gameObject();

  GameObject* dial = App(*phone, screen, "dialBtn", &Phone::dialBtn, "dialPanel", &Phone::dialPanel);
  GameObject* display = build::Panel("inputField", dial);
  phone->inputField = display->AddComponent<InputField>();
  phone->inputField->textComponent = build::Label("inputFieldText", display, "");
  // The digit is passed as text, so the 7 key sends "7" and not the number 7.
  for (int d = 0; d < 10; ++d)
    build::ButtonFor("AddDigit(" + std::to_string(d) + ")", dial, phone, &Phone::AddDigit, std::to_string(d));
  build::ButtonFor("DeleteDigit", dial, phone, &Phone::DeleteDigit);
  build::ButtonFor("CallNumber", dial, phone, &Phone::CallNumber);
  build::ButtonFor("ClearNumber", dial, phone, &Phone::ClearNumber);
  Buttons(*phone, dial);

  GameObject* musicPanel = App(*phone, screen, "musicBtn", &Phone::musicBtn, "musicPanel", &Phone::musicPanel);
  phone->music = build::Object("phoneMusic", musicPanel)->AddComponent<AudioSource>();
  phone->musicList = {AudioClip{"RadioPop", 180}, AudioClip{"RadioRock", 200}, AudioClip{"RadioJazz", 210}};
  Ref<Phone> player = phone;
  // The list must be filled before this loop, since its size decides how many toggles are made:
  // three clips give tracks 0 to 2.
  for (int t = 0; t < static_cast<int>(phone->musicList.size()); ++t) {
    GameObject* track = build::Object("OnclickMusic(" + std::to_string(t) + ")", musicPanel);
    track->AddComponent<Image>();
    Toggle* toggle = track->AddComponent<Toggle>();
    // A toggle reports being switched off as well as on, so only the on change starts a track. The
    // index is captured by value, which gives each toggle its own, and the Ref is checked in case
    // the phone is gone.
    toggle->onValueChanged.AddListener([player, t](bool on) {
      if (Phone* p = player.get(); p && on) p->OnclickMusic(t);
    });
    // Added in track order, so a toggle's index here is also its clip's index in musicList.
    phone->musicButtons.emplace_back(toggle);
    build::Label("Label", track, "");
  }
  build::ButtonFor("OnclickRandomMusic", musicPanel, phone, &Phone::OnclickRandomMusic);
  Buttons(*phone, musicPanel);

  Buttons(*phone, App(*phone, screen, "contactBtn", &Phone::contactBtn, "contactPanel", &Phone::contactPanel));
  App(*phone, screen, "mapBtn", &Phone::mapBtn);
  App(*phone, screen, "myCarBtn", &Phone::myCarBtn);
  if (GameObject* map = GameObject::Find("MapOpen(True)")) phone->mapOpenBtn = map->GetComponent<Button>();
  phone->mapCanvas = hub.mapCanvas;

  // The alert that refuses a car change while driving.
  hub.alertPanel = build::Panel("alertPanel", canvas, false);
  build::Label("alertText", hub.alertPanel.get(), "Leave the car to change it");

  // The HUD's phone button takes the phone out, and puts it away again.
  Ref<GameObject> shown = screen;
  if (GameObject* on = GameObject::Find("MobileOnOff(True)"))
    on->GetComponent<Button>()->onClick.AddListener([shown] {
      if (GameObject* s = shown.get()) s->SetActive(true);
    });
  if (GameObject* off = GameObject::Find("MobileOnOff(False)"))
    off->GetComponent<Button>()->onClick.AddListener([shown, player] {
      // App panels are not children of the home screen, so hiding the screen alone would not reach
      // them; OnClickBack runs first.
      if (Phone* p = player.get()) p->OnClickBack();
      if (GameObject* s = shown.get()) s->SetActive(false);
    });

  build::LayOutControls(phoneCanvas);

  // The character taps the phone on its phone layer.
  if (GameObject* character = hub.tpsPlayer.get())
    if (Animator* animator = character->GetComponentInChildren<Animator>(true)) {
      // GetLayerIndex gives -1 when the animator has no such layer; max turns that into 0, the
      // base layer.
      int layer = std::max(0, animator->GetLayerIndex("Phone"));
      animator->AddState("PhoneIdle", AnimatorStateSettings{}.Loop(), layer);
      animator->AddState("Phone_Tap", AnimatorStateSettings{}.Length(0.5f), layer);
      // The tap returns to idle once it has played through, after 0.5 s. No transition leads into
      // Phone_Tap here, so it has to be played by name.
      animator->AddTransition(AnimatorTransitionSettings::Between("Phone_Tap", "PhoneIdle", layer).ExitTime(1));
    }
}
}  // namespace scenes::gameplay
