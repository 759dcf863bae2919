#pragma once
// The colour swatches of the showroom: child 0 is the lock mark, child 1 the selection
// mark. A colour is owned per car, under a key holding the colour's text.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class CarsSelection;
class Text;

// A palette kind: tint, rim colour or neon.
struct SwatchKind {
  const char* ownedKind;          // N + ownedKind + colour text: owned
  const char* selectedIndexKind;  // "Car" + i + selectedIndexKind: the palette index chosen
  const char* enableLog;          // logged with the stored index when a swatch is shown; none when null
  void (CarsSelection::*preview)(const Color&);
  int CarsSelection::*paletteIndex;
  int CarsSelection::*currentPrice;
  Ref<Text> CarsSelection::*priceLabel;
};
extern const SwatchKind kTintSwatches, kRimColorSwatches, kNeonSwatches;

class PaletteSwatch : public Behaviour {
 public:
  bool unlocked = false;
  int colorPrice = 0;
  int index = 0;

  void OnEnable() override;
  void Update() override;
  // Bound to the swatch's button.
  void OnClick();
  void ShowSelection(bool on);
  virtual Color swatchColor() const = 0;

 protected:
  explicit PaletteSwatch(const SwatchKind& kind) : kind_(kind) {}

 private:
  int StoredIndex() const;
  void HideKindMarks() const;
  const SwatchKind& kind_;
};

class GlassColorButtons : public PaletteSwatch {
 public:
  GlassColorButtons() : PaletteSwatch(kTintSwatches) {}
  Color pickedMirrorColor;
  Color swatchColor() const override { return pickedMirrorColor; }
};

class RimColorButtons : public PaletteSwatch {
 public:
  RimColorButtons() : PaletteSwatch(kRimColorSwatches) {}
  Color pickedRimColor;
  Color swatchColor() const override { return pickedRimColor; }
};

class NeonColorButtons : public PaletteSwatch {
 public:
  NeonColorButtons() : PaletteSwatch(kNeonSwatches) {}
  Color pickedNeonColor;
  Color swatchColor() const override { return pickedNeonColor; }
};

// Body paint: owned under N + "OwnedColor" + T, marked when N + "SelectedColor" is T.
class BodyPaintSwatch : public Behaviour {
 public:
  Color pickedColor;
  bool unlocked = false;
  int colorPrice = 0;
  int index = 0;

  void Update() override;
  void OnClick();
  void ShowSelection(bool on);

 protected:
  virtual std::string OwnedKey() const = 0;
  virtual std::string SelectedKey() const = 0;
  virtual bool HidesUnselectedMark() const { return false; }
};

class ColorsButton : public BodyPaintSwatch {
 protected:
  std::string OwnedKey() const override;
  std::string SelectedKey() const override;
};

// The twin of ColorsButton whose keys are those of the car shown when it started.
class ChangeColorsButton : public BodyPaintSwatch {
 public:
  std::string colorKey;
  std::string selectedColorKey;
  void Start() override;
  void UnlockColor();

 protected:
  std::string OwnedKey() const override { return colorKey; }
  std::string SelectedKey() const override { return selectedColorKey; }
  bool HidesUnselectedMark() const override { return true; }
};
