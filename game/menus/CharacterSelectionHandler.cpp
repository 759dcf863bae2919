/*
 * Runs the character screen from PlayerPrefs: a character click stores its number, and
 * ShowDefaultCharacter reads it back to pick the model, buttons and framing. A category click sets
 * _ObjectName, which the item, wear-nothing and purchase steps read, so a category has to be
 * chosen before them. OnBuyItem and IsWatchedUnlockObject share one ownership write. For the
 * camera, the handlers set targetLookAt, targetFOV and isZoom, while Update aims it and starts the
 * zoom coroutine.
 */
#include "game/menus/CharacterSelectionHandler.h"

#include "game/frame/PlayVideoAd.h"
#include "game/frame/PlayerPrefKeys.h"
#include "game/menus/Ch_CustomizationApplied.h"
#include "game/menus/MainMenuManager.h"
#include "game/menus/MenuShow.h"
#include "game/menus/ObjectColorsButton.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/media/Camera.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"

namespace {
[[maybe_unused]] const bool registered = StaticState::Register([] { CharacterSelectionHandler::instance = nullptr; });

const int kCharacterPrice = 5000;
const int kItemPrice = 500;
const float kBodyFov = 30, kFaceFov = 15, kShoesFov = 20;
}  // namespace

// The pointer refers to this object's own list, so it lasts no longer than the CharacterType. A
// category without pictures gives an empty list, not null.
const CharacterType::Sprites* CharacterType::ForCategory(const std::string& category) const {
  if (category == "Hat") return &_hatsSprite;
  if (category == "Hairs") return &_hairsSprite;
  if (category == "Jacket") return &_jacketsSprite;
  if (category == "Shirt") return &_shirtsSprite;
  if (category == "Pent") return &_pentsSprite;
  if (category == "Glasses") return &_glassesSprite;
  if (category == "Beard") return &_beardSprite;
  if (category == "Shoes") return &_shoesSprite;
  return nullptr;
}

int CharacterSelectionHandler::DefaultCharacter() {
  int stored = PlayerPrefs::GetInt("DefaultCharacter");
  return stored == 1 ? 1 : 0;
}

std::string CharacterSelectionHandler::SelectedName() const {
  GameObject* shown = selectedCharacter.get();
  return shown ? shown->name() : std::string();
}

Ch_CustomizationApplied* CharacterSelectionHandler::SelectedDresser() const {
  GameObject* shown = selectedCharacter.get();
  return shown ? shown->GetComponent<Ch_CustomizationApplied>() : nullptr;
}

void CharacterSelectionHandler::SendCharacterEvent() const {
  MainMenuManager::SendEvent("OnClickCharacterSelection_" + SelectedName());
}

void CharacterSelectionHandler::Start() {
  if (!instance) instance = this;
  if (!_mainCamera) _mainCamera = Camera::main();
  if (Camera* cam = _mainCamera.get()) initialFOV = cam->fieldOfView;
  int stored = PlayerPrefs::GetInt("DefaultCharacter");
  if (stored != 0 && stored != 1)
    Debug::LogWarning("DefaultCharacter " + std::to_string(stored) + " is no character; character 0 is shown.");
  ShowDefaultCharacter();
}

void CharacterSelectionHandler::Update() {
  if (GameObject* shown = selectedCharacter.get()) {
    Transform& t = shown->transform();
    float dt = Time::deltaTime();
    // The turn is multiplied on the right, so it follows the model's own axis. Scaling by frame
    // time keeps the speed steady: at speed 100 a frame of 0.02 s adds an angle of 2.
    if (isRotating)
      t.SetLocalRotation(t.localRotation() * Quaternion::AngleAxis(rotationSpeed * dt, rotationAxis));
    else
      t.SetRotation(Quaternion::Slerp(transform().rotation(), originalRotation, dt * rotationSpeed));
  }
  Camera* cam = _mainCamera.get();
  if (cam && targetLookAt) cam->transform().LookAt(targetLookAt->transform().position());
  // isZoom stays true until the coroutine ends, so without zooming_ another coroutine would start
  // on every frame of the zoom.
  if ((isZoom || Input::GetKeyDown("space")) && !zooming_) StartCoroutine(ZoomFieldOfView());
}

// With no camera it leaves before setting zooming_, so a pending isZoom is tried again at the next
// Update. targetFOV is read on each pass, so a category clicked in mid-zoom redirects the running
// zoom.
Routine CharacterSelectionHandler::ZoomFieldOfView() {
  Camera* cam = _mainCamera.get();
  if (!cam) co_return;
  zooming_ = true;
  float from = cam->fieldOfView;
  // From 30 to 15 over a duration of 1, half a second in gives 22.5. A duration of 0 or less skips
  // the loop, which avoids dividing by zero, and the target is set at once.
  for (float elapsed = 0; elapsed < duration;) {
    co_await NextFrame{};
    elapsed += Time::deltaTime();
    if (Camera* c = _mainCamera.get()) c->fieldOfView = Mathf::Lerp(from, targetFOV, elapsed / duration);
  }
  if (Camera* c = _mainCamera.get()) c->fieldOfView = targetFOV;
  isZoom = false;
  zooming_ = false;
}

// Jumps at once and also moves targetFOV, so a zoom still running ends at this value and not at
// its old one.
void CharacterSelectionHandler::SetFieldOfView(float fov) {
  targetFOV = fov;
  if (Camera* cam = _mainCamera.get()) cam->fieldOfView = fov;
}

void CharacterSelectionHandler::LookAt(const Ref<GameObject>& point, float fov) {
  isZoom = true;
  targetFOV = fov;
  targetLookAt = point;
}

// Sets the axis and no more; the model turns while isRotating is true. A direction other than 1, 0
// included, means down.
void CharacterSelectionHandler::RotateObject(int direction) {
  rotationAxis = direction == 1 ? Vector3::up() : Vector3::down();
}

void CharacterSelectionHandler::CharacterRotation(bool rotating) { isRotating = rotating; }

void CharacterSelectionHandler::OnSelectCharcter() {
  SetShown(mainCanvas, false);
  SetShown(mainCamera, false);
  SetShown(purchaseBtn, false);
  SetShown(applyBtn, false);
  SetShown(charactersCanvas, true);
  SetShown(charactersCamera, true);
  SetShown(characterBG, true);
  isZoom = false;
  SetFieldOfView(kBodyFov);
  targetLookAt = fullbodyPosition;
  SendCharacterEvent();
}

void CharacterSelectionHandler::OnBackToMain() {
  SetShown(mainCanvas, true);
  SetShown(mainCamera, true);
  SetShown(charactersCanvas, false);
  SetShown(charactersCamera, false);
  SetShown(characterBG, false);
  SetFieldOfView(kBodyFov);
  targetLookAt = fullbodyPosition;
  // OnClickCharacter stores a character that is merely previewed, and leaving undoes that: with
  // character 1 clicked but not bought, the stored 1 becomes 0 again. ShowDefaultCharacter reads
  // the value, so the write comes first.
  PlayerPrefs::SetInt("DefaultCharacter", PlayerPrefs::GetInt("MaleCharacter") == 1 ? chIndex : 0);
  ShowDefaultCharacter();
  MainMenuManager::SendEvent("MainMenu_");
}

void CharacterSelectionHandler::OnClickCharacter(int index) {
  if (index != 0 && index != 1) {
    Debug::LogWarning("Character " + std::to_string(index) + " does not exist.");
    return;
  }
  // objectIndex is part of the ownership key, so an item picked earlier must not carry over to the
  // new character.
  objectIndex = 0;
  SetShown(purchaseBtn, false);
  SetShown(applyBtn, false);
  chIndex = index;
  // ShowDefaultCharacter takes the character from PlayerPrefs, not from chIndex, so it is stored
  // first, owned or not.
  PlayerPrefs::SetInt("DefaultCharacter", index);
  ShowDefaultCharacter();
}

// Number 0 shows femaleCharacter and number 1 maleCharacter. selectedCharacter is set early
// because the rotation and the event name further down come from it.
void CharacterSelectionHandler::ShowDefaultCharacter() {
  SetFieldOfView(kBodyFov);
  targetLookAt = fullbodyPosition;
  bool male = DefaultCharacter() != 0;
  selectedCharacter = male ? maleCharacter : femaleCharacter;
  SetShown(maleCharacter, male);
  SetShown(femaleCharacter, !male);
  for (const Ref<Button>* b : {&glassesBtn, &beardBtn})
    if (Button* button = b->get()) button->gameObject().SetActive(!male);
  // Character 0 needs no purchase; character 1 is owned when MaleCharacter is 1. The purchase
  // button shows exactly when customise and select do not.
  bool owned = !male || PlayerPrefs::GetInt("MaleCharacter") == 1;
  SetShown(ch_CustomizeBtn, owned);
  SetShown(ch_SelectBtn, owned);
  SetShown(ch_PurchaseBtn, !owned);
  if (GameObject* shown = selectedCharacter.get()) originalRotation = shown->transform().rotation();
  RefreshVariantButtons();
  for (const Ref<GameObject>* panel : {&capSelectPanel, &hairSelectPanel, &beardSelectPanel, &glassesSelectPanel,
                                       &dressSelectPanel, &pentSelectPanel})
    SetShown(*panel, false);
  SetShown(colorSelectionPanel, false);
  SendCharacterEvent();
}

void CharacterSelectionHandler::ShowCharacterOwned() {
  SetShown(ch_PurchaseBtn, false);
  SetShown(ch_CustomizeBtn, true);
  SetShown(ch_SelectBtn, true);
}

// Child 0 of the two character buttons is on for the character that is not chosen. If _ObjectName
// has no ButtonType, the method stops there and leaves the variant buttons alone.
void CharacterSelectionHandler::RefreshVariantButtons() {
  int character = DefaultCharacter();
  bool male = character != 0;
  if (Button* b = maleBtn.get())
    if (GameObject* mark = ChildOf(&b->gameObject(), 0)) mark->SetActive(!male);
  if (Button* b = femaleBtn.get())
    if (GameObject* mark = ChildOf(&b->gameObject(), 0)) mark->SetActive(male);
  std::optional<ButtonType> type = ButtonTypeOfCategory(_ObjectName);
  if (!type) return;
  const CharacterType::Sprites* pictures =
      character < static_cast<int>(_CharacterType.size()) ? _CharacterType[character].ForCategory(_ObjectName) : nullptr;
  size_t count = pictures ? pictures->size() : 0;
  if (count > objectsColorButtons.size())
    Debug::LogWarning(_ObjectName + " has " + std::to_string(count) + " pictures for " +
                      std::to_string(objectsColorButtons.size()) + " variant buttons; the rest are skipped.");
  // With 5 pictures and 8 buttons, buttons 0 to 4 get a new sprite and 5 to 7 keep theirs, but the
  // type goes to all 8. OnClickObject decides how many are visible.
  for (size_t k = 0; k < objectsColorButtons.size(); ++k) {
    Button* b = objectsColorButtons[k].get();
    if (!b) continue;
    if (k < count)
      if (Image* image = b->GetComponent<Image>()) image->sprite = (*pictures)[k];
    if (auto* variant = b->GetComponent<ObjectColorsButton>()) variant->_buttonType = *type;
  }
}

// Looks the category up, hides the earlier variant buttons and item panels, then shows those that
// the current character has. An unknown name leaves the screen as it was.
void CharacterSelectionHandler::OnClickObject(const std::string& category) {
  struct View {
    const char* category;
    bool noColor;     // the wear-nothing button
    int lastFemale;   // the last variant button shown on "Character_Female"
    int lastOther;    // ... on the other character
    Ref<GameObject> CharacterSelectionHandler::*look;
    float fov;
    const char* log;
  };
  using H = CharacterSelectionHandler;
  // The two numbers are inclusive last indexes, not amounts: Hat shows eight buttons (0 to 7) on
  // character 0 and seven on the other, and Glasses with 0 shows one. The names must match the
  // strings in ForCategory.
  static const View kViews[] = {
      {"Pent", false, 3, 2, &H::shoesPosition, kShoesFov, "pent On "},
      {"Hairs", true, 2, 1, &H::facePosition, kFaceFov, "hairs On"},
      {"Hat", true, 7, 6, &H::facePosition, kFaceFov, "Hat On"},
      {"Shoes", false, 1, 1, &H::shoesPosition, kShoesFov, "shoes On "},
      {"Beard", true, 1, 1, &H::facePosition, kFaceFov, "Beard On"},
      {"Shirt", false, 3, 1, &H::fullbodyPosition, kBodyFov, "shirt On "},
      {"Glasses", true, 0, 0, &H::facePosition, kFaceFov, "glasses On"},
      {"Jacket", true, 2, 3, &H::fullbodyPosition, kBodyFov, "shirt On "},
  };
  const View* view = nullptr;
  for (const View& v : kViews)
    if (category == v.category) view = &v;
  if (!view) {
    Debug::LogWarning("No outfit category " + category + ".");
    return;
  }
  // RefreshVariantButtons reads _ObjectName, so it has to be set before that call.
  _ObjectName = category;
  SetShown(colorSelectionPanel, true);
  SetShown(purchaseBtn, false);
  SetShown(applyBtn, false);
  for (const Ref<Button>& b : objectsColorButtons)
    if (Button* button = b.get()) button->gameObject().SetActive(false);
  for (const Ref<GameObject>* panel : {&capSelectPanel, &hairSelectPanel, &beardSelectPanel, &glassesSelectPanel,
                                       &dressSelectPanel, &pentSelectPanel})
    SetShown(*panel, false);
  Debug::Log("panel off");
  RefreshVariantButtons();

  int character = DefaultCharacter();
  // Hairs and hats go by the character number, the rest by the model's name.
  bool first = category == "Hairs" || category == "Hat" ? character == 0 : SelectedName() == "Character_Female";
  // Hair cannot be taken off character 0, so the button is hidden there; OnClickObjectOff likewise
  // puts hair item 0 back on that character.
  bool noColor = view->noColor && !(category == "Hairs" && character == 0);
  if (Button* none = noColorBtn.get()) none->gameObject().SetActive(noColor);
  int last = first ? view->lastFemale : view->lastOther;
  for (int k = 0; k <= last && k < static_cast<int>(objectsColorButtons.size()); ++k)
    if (Button* button = objectsColorButtons[k].get()) button->gameObject().SetActive(true);
  LookAt(this->*(view->look), view->fov);
  Debug::Log(view->log);
  Debug::Log("Name " + std::to_string(Ch_CustomizationApplied::WornItem(SelectedName(), category)));
}

// The effect on the model depends on category and character. Hairs clears the hats as well, and
// puts item 0 back on character 0; Hat leaves the model alone; Pent and Jacket act on character 1,
// Jacket just for item 0.
void CharacterSelectionHandler::OnClickObjectIndex(int item) {
  objectIndex = item;
  SetShown(purchaseBtn, false);
  SetShown(applyBtn, false);
  RefreshVariantButtons();
  bool second = DefaultCharacter() != 0;
  if (Ch_CustomizationApplied* model = SelectedDresser()) {
    using D = Ch_CustomizationApplied;
    if (_ObjectName == "Pent" && second) {
      D::HideAll(model->pents);
      D::ShowItem(model->pents, 0, "Pent");
      Debug::Log("pent On Index");
    } else if (_ObjectName == "Hairs") {
      D::HideAll(model->hats);
      D::HideAll(model->hairs);
      if (!second) D::ShowItem(model->hairs, 0, "Hairs");
      Debug::Log("hairs On Index");
    } else if (_ObjectName == "Hat") {
      Debug::Log("Cap On Index");
    } else if (_ObjectName == "Beard") {
      D::HideAll(model->beard);
    } else if (_ObjectName == "Glasses") {
      D::HideAll(model->glasses);
      Debug::Log("glasses On Index");
    } else if (_ObjectName == "Jacket" && second && item == 0) {
      D::HideAll(model->shirts);
      D::ShowItem(model->shirts, 0, "Shirt");
      Debug::Log("shirt On Index");
    }
  }
  Debug::Log("object INDEX " + std::to_string(item));
}

// Pent and, on character 0, Hairs fall back to their item 0 instead of nothing, and Jacket falls
// back to shirt 0. Shirt and Shoes have no branch, so the model stays as it is.
void CharacterSelectionHandler::OnClickObjectOff() {
  if (Button* none = noColorBtn.get())
    if (GameObject* mark = ChildOf(&none->gameObject(), 1)) mark->SetActive(true);
  SetShown(purchaseBtn, false);
  SetShown(applyBtn, false);
  bool second = DefaultCharacter() != 0;
  using D = Ch_CustomizationApplied;
  if (Ch_CustomizationApplied* model = SelectedDresser()) {
    if (_ObjectName == "Pent") {
      D::HideAll(model->pents);
      D::ShowItem(model->pents, 0, "Pent");
    } else if (_ObjectName == "Hairs") {
      D::HideAll(model->hairs);
      if (!second) D::ShowItem(model->hairs, 0, "Hairs");
    } else if (_ObjectName == "Hat") {
      D::HideAll(model->hats);
    } else if (_ObjectName == "Beard" || _ObjectName == "Glasses") {
      if (!second) return;
      D::HideAll(_ObjectName == "Beard" ? model->beard : model->glasses);
    } else if (_ObjectName == "Jacket") {
      D::HideAll(model->shirts);
      D::ShowItem(model->shirts, 0, "Shirt");
    }
  }
  RefreshVariantButtons();
}

// Exactly 5000 coins are enough, and 5200 leave 200; with fewer the click does nothing.
void CharacterSelectionHandler::OnBuyCharacter() {
  int coins = PlayerPrefs::GetInt(PlayerPrefKeys::CoinsKey);
  if (coins < kCharacterPrice) return;
  PlayerPrefs::SetInt(PlayerPrefKeys::CoinsKey, coins - kCharacterPrice);
  PlayerPrefs::SetInt("MaleCharacter", 1);
  ShowCharacterOwned();
}

// Grants nothing itself: it asks the gate for a video and leaves isChUnlocked set there.
// WatchToBuyObject does the same with isChObjectUnlocked.
void CharacterSelectionHandler::WatchToBuyCharacter() {
  PlayVideoAd* gate = PlayVideoAd::instance.get();
  if (!gate) return;
  gate->ShowRewardedVideo(0);
  gate->isChUnlocked = true;
}

void CharacterSelectionHandler::ShowPurchase(bool purchase) {
  SetShown(purchaseBtn, purchase);
  SetShown(applyBtn, !purchase);
}

// The key is built from character name, type, item and variant together, so a category and a shown
// character are needed before it can be formed.
void CharacterSelectionHandler::OwnChosenVariant() {
  std::optional<ButtonType> type = ButtonTypeOfCategory(_ObjectName);
  std::string character = SelectedName();
  if (!type || character.empty()) {
    Debug::LogWarning("No outfit item is chosen; nothing is owned.");
    return;
  }
  int variant = PlayerPrefs::GetInt("SelectedButtonIndex");
  PlayerPrefs::SetInt(ObjectColorsButton::VariantKey(character, *type, objectIndex, variant), 1);
  Debug::Log("Color index " + std::to_string(variant));
  ShowPurchase(false);
}

void CharacterSelectionHandler::OnBuyItem() {
  int coins = PlayerPrefs::GetInt(PlayerPrefKeys::CoinsKey);
  if (coins < kItemPrice) return;
  PlayerPrefs::SetInt(PlayerPrefKeys::CoinsKey, coins - kItemPrice);
  OwnChosenVariant();
}

void CharacterSelectionHandler::WatchToBuyObject() {
  PlayVideoAd* gate = PlayVideoAd::instance.get();
  if (!gate) return;
  gate->ShowRewardedVideo(0);
  gate->isChObjectUnlocked = true;
}

// The same ownership write as OnBuyItem, without the charge.
void CharacterSelectionHandler::IsWatchedUnlockObject() { OwnChosenVariant(); }

void CharacterSelectionHandler::OnClickApply() {
  int index = PlayerPrefs::GetInt("SelectedButtonIndex");
  // The index comes from storage, so it is checked against the present button list before it is
  // used.
  if (index < 0 || index >= static_cast<int>(objectsColorButtons.size())) {
    Debug::LogWarning("SelectedButtonIndex " + std::to_string(index) + " is no variant button.");
    return;
  }
  // The button's whole click again: the variant's own and what the scene binds to it.
  if (Button* b = objectsColorButtons[index].get()) b->onClick.Invoke();
}
