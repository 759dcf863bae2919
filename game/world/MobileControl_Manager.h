#pragma once
// The in-world phone: its app icons open their panels, and the panels' buttons change
// the mode, the mission, the paint and the weather, play music, dial numbers, open the
// map and bring the player's car to where the player stands.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/media/AudioSource.h"

class Button;
class Canvas;
class InputField;
class Text;
class Toggle;

class MobileControl_Manager : public Behaviour {
 public:
  // The longest number the dial pad takes.
  static constexpr size_t kMaxDigits = 15;

  Ref<Text> playerName;
  Ref<Button> gameModeBtn, carPaintBtn, shopBtn, galleryBtn, carGarageBtn, weatherBtn, settingBtn, dialBtn, musicBtn,
      contactBtn, mapBtn, myCarBtn;
  Ref<Button> mapOpenBtn;
  Ref<GameObject> modeSelectionPanel, carPaintpanel, shopPanel, galleryPanel, garagePanel, weatherPanel, settingPanel,
      dialPanel, musicPanel, contactPanel;
  Ref<Canvas> mapCanvas;
  Ref<InputField> inputField;
  std::string dialedNumber;
  Ref<AudioSource> music;
  std::vector<AudioClip> musicList;
  std::vector<Ref<Toggle>> musicButtons;
  int z = 0;

  MobileControl_Manager();
  void Start() override;

  void OnclickSelectMode(int m);
  void MissionSelect(int number);
  void OnClickRestart();
  void OnClickColorChange(const std::string& code);
  void OnClickChangeCar(int index);
  void OnClickRespawnCar();
  void OnClickMap();
  void OnClickWeather(const std::string& weather);
  void OnclickMusic(int m);
  void OnclickRandomMusic();
  void AddDigit(const std::string& digit);
  void DeleteDigit();
  void CallNumber();
  void ClearNumber();
  void UpdateInputField();
  void AllPanelOff();
  void OnClickBack();
  void PlayAnimation();
  Routine HideAlert();

 private:
  void Play(int track);
};
