#pragma once
// The character screen: one of two characters (the second bought for 5000 coins or a
// video), a turntable, outfit categories whose items and colour variants are bought for
// 500 coins or a video and worn, and the screen's camera that zooms onto the face, the
// body or the shoes.
#include <string>
#include <vector>

#include "game/menus/ButtonType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class Button;
class Camera;
class Ch_CustomizationApplied;
class GameObject;

// One character's item pictures, by category.
struct CharacterType {
  using Sprites = std::vector<std::string>;
  std::string _characterName;
  Sprites _hatsSprite, _hairsSprite, _jacketsSprite, _shirtsSprite, _pentsSprite, _glassesSprite, _beardSprite,
      _shoesSprite;
  // The pictures of a category name; null for a name that is no category.
  const Sprites* ForCategory(const std::string& category) const;
};

class CharacterSelectionHandler : public Behaviour {
 public:
  static inline Ref<CharacterSelectionHandler> instance;

  Ref<GameObject> mainCanvas, mainCamera, charactersCanvas, charactersCamera, characterBG;
  Ref<GameObject> maleCharacter, femaleCharacter, selectedCharacter;
  int chIndex = 0;
  Ref<GameObject> ch_CustomizeBtn, ch_PurchaseBtn, ch_SelectBtn, lowCashMsg;
  Ref<Button> maleBtn, femaleBtn;

  std::string _ObjectName;
  int objectIndex = 0;
  int colorIndex = 0;
  std::vector<Ref<Button>> objectsColorButtons;
  Ref<Button> noColorBtn;
  Ref<GameObject> purchaseBtn, applyBtn, colorSelectionPanel;
  Ref<Button> capBtn, hairBtn, beardBtn, glassesBtn, dressBtn, pentBtn, ShoesBtn;
  Ref<GameObject> capSelectPanel, hairSelectPanel, beardSelectPanel, glassesSelectPanel, dressSelectPanel,
      pentSelectPanel;
  std::vector<CharacterType> _CharacterType;

  float rotationSpeed = 100;
  bool isRotating = false;
  Vector3 rotationAxis = Vector3::up();
  Quaternion originalRotation;

  Ref<Camera> _mainCamera;
  Ref<GameObject> targetLookAt, facePosition, fullbodyPosition, shoesPosition;
  bool isZoom = false;
  float targetFOV = 30;
  float duration = 1;
  float initialFOV = 60;

  void Start() override;
  void Update() override;

  void OnSelectCharcter();
  void OnBackToMain();
  void OnClickCharacter(int index);
  void RotateObject(int direction);
  void CharacterRotation(bool rotating);
  void OnClickObject(const std::string& category);
  void OnClickObjectIndex(int item);
  void OnClickObjectOff();
  void OnBuyCharacter();
  void WatchToBuyCharacter();
  void OnBuyItem();
  void WatchToBuyObject();
  void IsWatchedUnlockObject();
  void OnClickApply();
  void OnChangeObjectColor(float) {}

  // Character 1 is owned: its purchase button gives way to customise and select.
  void ShowCharacterOwned();
  // "DefaultCharacter", 0 for a stored value that is no character (said once, when the
  // screen starts).
  static int DefaultCharacter();
  // The shown character's name, the first part of its outfit keys; empty when none.
  std::string SelectedName() const;
  // Moves the field of view to `targetFOV` over `duration`, then clears `isZoom`.
  Routine ZoomFieldOfView();

 private:
  void ShowDefaultCharacter();
  void RefreshVariantButtons();
  void SetFieldOfView(float fov);
  void LookAt(const Ref<GameObject>& point, float fov);
  void ShowPurchase(bool purchase);
  // The variant last clicked of the chosen item becomes owned.
  void OwnChosenVariant();
  Ch_CustomizationApplied* SelectedDresser() const;
  void SendCharacterEvent() const;

  bool zooming_ = false;
};
