#pragma once
// The hyper-casual puzzle template: what a grid puzzle (cars swiped out of a parking lot)
// is built on. It knows no game: the game hands it its levels (PuzzleLevel) and its
// movable pieces (PuzzleMovable), and sets the callbacks the template calls back.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Prefab.h"
#include "platform/packages/tweening/Ease.h"

namespace hypercasual {

struct Vector2Int {
  int x = 0, y = 0;
  bool operator==(const Vector2Int&) const = default;
};

// One placed object of a level: its template, footprint, corner cell and yaw.
struct PlacedObject {
  const Prefab* prefab = nullptr;
  Vector2Int size{1, 1};
  Vector2Int cell;
  int angle = 0;
};

// What the template reads of a level.
class PuzzleLevel {
 public:
  virtual ~PuzzleLevel() = default;
  virtual Vector2Int LotSize() const = 0;
  virtual int ObstacleCount() const = 0;
  virtual int MovableCount() const = 0;
  virtual PlacedObject ObstacleAt(int index) const = 0;
  virtual PlacedObject MovableAt(int index) const = 0;
};

// The ordered levels of the game.
class LevelDatabase {
 public:
  std::vector<std::shared_ptr<PuzzleLevel>> levels;
  int count() const { return static_cast<int>(levels.size()); }
  // Null (and logged) for an index outside the list.
  PuzzleLevel* level(int index) const;
};

// What the template calls on a movable piece of the game.
class PuzzleMovable : public Behaviour {
 public:
  // Placed anew from the level's entry at `index`.
  virtual void PlaceFrom(const PuzzleLevel& level, int index) = 0;
  virtual void Disable() = 0;
  virtual bool Interactable() const = 0;
  virtual void SetInteractable(bool interactable) = 0;
  // The swipe: press point minus current pointer point, in screen pixels.
  virtual void TryMove(Vector2 delta) = 0;
  // Its nose and tail, where the tutorial draws its hint.
  virtual Vector3 FrontPoint() const = 0;
  virtual Vector3 BackPoint() const = 0;
  virtual std::any Snapshot() const = 0;
  virtual void Restore(const std::any& state, const PuzzleLevel& level, int index) = 0;
};

// One step of the tilt a hit object plays.
struct TiltStep {
  Ease ease = Ease::Linear;
  float duration = 0;
  float offset = 0;
};

// Integers kept in the game's store under the template's keys.
class Settings {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
};

// Sounds and vibrations, headless: what was played, counted by name.
class AudioService : public Behaviour {
 public:
  enum class Sound { ButtonClick, ObstacleHit, ShortHorn, DrivingAway };
  enum class Vibration { Short, LevelFinish };
  static inline Ref<AudioService> instance;
  void Awake() override { instance = this; }
  void Play(Sound sound) { ++sounds_[static_cast<size_t>(sound)]; }
  void Vibrate(Vibration vibration) { ++vibrations_[static_cast<size_t>(vibration)]; }
  int played(Sound sound) const { return sounds_[static_cast<size_t>(sound)]; }
  int vibrated(Vibration vibration) const { return vibrations_[static_cast<size_t>(vibration)]; }
  // Safe to call with no service in the scene.
  static void PlaySound(Sound sound) {
    if (AudioService* a = instance.get()) a->Play(sound);
  }
  static void PlayVibration(Vibration vibration) {
    if (AudioService* a = instance.get()) a->Vibrate(vibration);
  }

 private:
  int sounds_[4] = {};
  int vibrations_[2] = {};
};

// World position of a piece's corner cell on a lot of `lotRows` rows: columns along +x,
// rows counted from the far edge (+z), one unit per cell.
Vector3 CellCorner(Vector2Int cell, int lotRows);

}  // namespace hypercasual
