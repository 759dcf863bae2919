/*
 * Lets the player spell a name and pick a badge, and shows both around the menu. PlayerPrefs is
 * the meeting point: the name and the badge index are written there, and the other components read
 * them back instead of calling each other. A letter picker changes one character on its label; the
 * handler joins its letter labels again on each Update, and saving stores the joined text without
 * its trailing blanks. Badge changes travel the same way, since the badge component looks the
 * stored index up again on each Update.
 */
#include "game/menus/PlayerProfile.h"

#include <cctype>

#include "game/frame/PlayerPrefKeys.h"
#include "game/menus/CarsSelection.h"
#include "game/menus/MainMenuManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/media/AudioSource.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"

namespace {
// Silent when no main menu instance exists, so the pickers also work without one.
void MenuClick() {
  if (MainMenuManager* menu = MainMenuManager::instance.get()) menu->PlayClickSound();
}
}  // namespace

// ---- PlayerProfile_Handler

void PlayerProfile_Handler::Awake() {
  std::string name = PlayerPrefs::GetString(PlayerPrefKeys::PlayerName);
  if (static_cast<int>(name.size()) > kLetters)
    Debug::LogWarning("PlayerName \"" + name + "\" is longer than " + std::to_string(kLetters) +
                      " letters; the first " + std::to_string(kLetters) + " are shown.");
  // Counts the letters placed and stays set afterwards: "Bob" fills B, O, B and leaves 3, which
  // SetPlayerName puts into its event name. Labels past the end of the name keep the text they
  // had.
  i = 0;
  for (char c : name) {
    if (i >= kLetters || i >= static_cast<int>(inputname.size())) break;
    // An empty slot still uses up its letter, so later letters keep their positions. The cast to
    // unsigned char is needed because toupper is undefined for negative char values.
    if (Text* letter = inputname[i].get())
      letter->text = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    ++i;
  }
  if (Text* shown = showname.get()) shown->text = JoinedLetters();
}

void PlayerProfile_Handler::Start() {
  GetPlayername();
  GetPlayerProfilePic();
}

// Copies the letter labels out on each frame, so a picker needs no link to this handler. The plate
// is looked up by name and may be absent.
void PlayerProfile_Handler::Update() {
  std::string joined = JoinedLetters();
  if (Text* shown = showname.get()) shown->text = joined;
  if (GameObject* plate = GameObject::Find("NumberPlate"))
    if (Text* text = plate->GetComponent<Text>()) text->text = joined;
}

std::string PlayerProfile_Handler::JoinedLetters() const {
  std::string joined;
  for (const Ref<Text>& letter : inputname)
    if (Text* t = letter.get()) joined += t->text;
  return joined;
}

// "MAX" gives "MX"; a single letter is both first and last, so "A" gives "AA".
std::string PlayerProfile_Handler::Initials(const std::string& name) {
  if (name.empty()) return "PL";
  return std::string(1, name.front()) + name.back();
}

void PlayerProfile_Handler::PlayClick() {
  if (AudioSource* s = clickSound.get()) s->Play();
}

// The unused letters are blanks; they are no part of the name.
void PlayerProfile_Handler::savedata() {
  std::string name = showname ? showname->text : std::string();
  // "AB" followed by five blanks is cut at position 2. For a name of blanks alone the search
  // returns npos, which wraps to 0 when 1 is added, so an empty name is stored. Leading and inner
  // blanks stay.
  name.erase(name.find_last_not_of(' ') + 1);
  PlayerPrefs::SetString(PlayerPrefKeys::PlayerName, name);
  PlayClick();
}

void PlayerProfile_Handler::SetPlayerName() {
  PlayerPrefs::SetString(PlayerPrefKeys::PlayerName, displayName1 ? displayName1->text : std::string());
  // Must follow the store, because it reads the name back to refresh the label and the initials.
  GetPlayername();
  PlayClick();
  MainMenuManager::SendEvent("PlayerProfile" + std::to_string(i));
}

void PlayerProfile_Handler::SetPlayerProfilePic(int index) {
  picIndex = x = index;
  // BagesImages reads this key on its Update, which is how the new picture reaches the shared
  // badge image.
  PlayerPrefs::SetInt(PlayerPrefKeys::PlayerPic, index);
  Debug::Log("picIndex " + std::to_string(picIndex) + "index" + std::to_string(index));
  PlayClick();
}

void PlayerProfile_Handler::GetPlayername() {
  if (Text* name = displayName1.get()) name->text = PlayerPrefs::GetString(PlayerPrefKeys::PlayerName);
  // The initials come from the label rather than the store, so without that label they are "PL".
  std::string shown = displayName1 ? displayName1->text : std::string();
  if (Text* letters = displayLetters.get()) letters->text = Initials(shown);
}

void PlayerProfile_Handler::GetPlayerProfilePic() { picIndex = PlayerPrefs::GetInt(PlayerPrefKeys::PlayerPic); }

// ---- ChangeAlphabets

void ChangeAlphabets::Start() {
  // The listeners hold a Ref and look it up on each click instead of keeping a raw pointer, so a
  // click does nothing once the Ref yields null.
  Ref<ChangeAlphabets> self(this);
  if (Button* b = up.get()) b->onClick.AddListener([self] {
      if (ChangeAlphabets* a = self.get()) a->ChangeLetter(-1);
    });
  if (Button* b = down.get()) b->onClick.AddListener([self] {
      if (ChangeAlphabets* a = self.get()) a->ChangeLetter(1);
    });
}

void ChangeAlphabets::ChangeLetter(int step) {
  int count = static_cast<int>(st.size());
  if (count == 0) return;
  index += step;
  // With the default 27 characters, stepping back from the blank at 0 lands on Z at 26, and
  // stepping on from 26 returns to the blank.
  if (index < 0) index = count - 1;
  if (index >= count) index = 0;
  if (Text* t = displayText.get()) t->text = std::string(1, st[index]);
  MenuClick();
}

// ---- BagesImages

std::string BagesImages::StoredBadge(const std::vector<std::string>& badges) {
  if (badges.empty()) return {};
  int stored = PlayerPrefs::GetInt(PlayerPrefKeys::PlayerPic);
  if (stored < 0 || stored >= static_cast<int>(badges.size())) return badges.front();
  return badges[stored];
}

Image* BagesImages::BadgeImage() {
  GameObject* go = GameObject::Find("BadgeImage");
  return go ? go->GetComponent<Image>() : nullptr;
}

void BagesImages::Awake() {
  int stored = PlayerPrefs::GetInt(PlayerPrefKeys::PlayerPic);
  // Only the picture falls back to badge 0; the stored index is left as it was.
  if (stored < 0 || stored >= static_cast<int>(bagesimages.size()))
    Debug::LogWarning("PlayerPic " + std::to_string(stored) + " is no badge; badge 0 is shown.");
  std::string picture = StoredBadge(bagesimages);
  if (Image* image = BadgeImage()) image->sprite = picture;
  if (Image* image = showimage.get()) image->sprite = picture;
}

void BagesImages::Update() {
  if (Image* image = BadgeImage()) image->sprite = StoredBadge(bagesimages);
}

// Needs a badge index inside the list. Up and Down ensure this by returning early on an empty list
// and wrapping before they call it.
void BagesImages::Show() {
  if (Image* image = showimage.get()) image->sprite = bagesimages[badge];
  PlayerPrefs::SetInt(PlayerPrefKeys::PlayerPic, badge);
  MenuClick();
}

void BagesImages::Up() {
  int count = static_cast<int>(bagesimages.size());
  if (count == 0) return;
  // With three badges, 2 goes on to 0, and Down takes 0 back to 2.
  badge = badge + 1 >= count ? 0 : badge + 1;
  Show();
}

void BagesImages::Down() {
  int count = static_cast<int>(bagesimages.size());
  if (count == 0) return;
  badge = badge - 1 < 0 ? count - 1 : badge - 1;
  Show();
}

// ---- CarPlayerName

void CarPlayerName::OnEnable() {
  // The stored value is an index, so this component's own list must have the same order as the one
  // in BagesImages to give the same picture.
  if (Image* image = BagesImages::BadgeImage()) image->sprite = BagesImages::StoredBadge(bagesimages);
  if (Text* name = Player_name.get()) name->text = PlayerPrefs::GetString(PlayerPrefKeys::PlayerName);
}

// ---- ProfileEnable

void ProfileEnable::SetButtons(bool interactable) {
  for (const Ref<GameObject>* holder : {&profilebtn, &coinBtn})
    if (GameObject* go = holder->get())
      if (Button* b = go->GetComponent<Button>()) b->interactable = interactable;
}

// Enabling the panel also puts the car selection, a static shared with the showroom, back to the
// first entry.
void ProfileEnable::OnEnable() {
  SetButtons(true);
  CarsSelection::selectedIndex = 0;
}

void ProfileEnable::OnDisable() { SetButtons(false); }
