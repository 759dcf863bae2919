#pragma once
// Where the character and the player's car stood when an arcade machine was left for;
// the statics outlive the scene loads into the mini-game and back.
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class GameObject;

class PlayerDataManager : public Behaviour {
 public:
  // Unset when nothing was saved for that object (no car at the switch).
  static inline std::optional<Vector3> playerPosition;
  static inline std::optional<Vector3> carPosition;

  static void SavePositions(float playerX, float playerY, float playerZ, float carX, float carY, float carZ);
  // Without a car: only the character's position; the car's is unset.
  static void SavePlayerPosition(float playerX, float playerY, float playerZ);
  static void Clear();
  // Moves each object that exists and has a saved position; rotations stay as they are.
  static void LoadPositions(GameObject* player, GameObject* car);
};
