#pragma once
// The profile panel: a name of seven letters spelt with up and down pickers, a badge
// picture, and the places elsewhere in the menu that show them.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class AudioSource;
class Button;
class GameObject;
class Image;
class Text;

class PlayerProfile_Handler : public Behaviour {
 public:
  static constexpr int kLetters = 7;

  Ref<Text> displayLetters, displayName1;
  std::string temptext;
  Ref<AudioSource> clickSound;
  Ref<Text> showname;
  std::vector<Ref<Text>> inputname;
  int picIndex = 0;
  int i = 0;
  int x = 0;
  Ref<GameObject> ProfilePanel, displayprofilePic1;

  void Awake() override;
  void Start() override;
  void Update() override;

  void savedata();
  void SetPlayerName();
  void SetPlayerProfilePic(int index);
  void GetPlayername();
  void GetPlayerProfilePic();
  void AssignImages() {}

  // The first and the last character of a name, "PL" for none.
  static std::string Initials(const std::string& name);
  // The seven letter labels joined.
  std::string JoinedLetters() const;

 private:
  void PlayClick();
};

class ChangeAlphabets : public Behaviour {
 public:
  Ref<Button> up, down;
  Ref<Text> displayText;
  std::string st = " ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  int index = 0;

  void Start() override;
  void ChangeLetter(int step);
};

class BagesImages : public Behaviour {
 public:
  std::vector<std::string> bagesimages;
  int badge = 0;
  Ref<Image> showimage;

  void Awake() override;
  void Update() override;
  void Up();
  void Down();

  // The badge picture at "PlayerPic", badge 0 for a stored index outside the list;
  // empty without badges.
  static std::string StoredBadge(const std::vector<std::string>& badges);
  // The image of the object named "BadgeImage", when one is shown.
  static Image* BadgeImage();

 private:
  void Show();
};

class CarPlayerName : public Behaviour {
 public:
  Ref<Text> Player_name;
  std::vector<std::string> bagesimages;
  Ref<Image> showimage;

  void OnEnable() override;
};

class ProfileEnable : public Behaviour {
 public:
  Ref<GameObject> profilebtn, coinBtn;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetButtons(bool interactable);
};
