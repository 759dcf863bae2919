#pragma once
// The parking puzzle's data: its levels, the kinds of obstacle and car they place, and the
// game's tuning (car colours and the tilt of a hit car or obstacle).
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Prefab.h"
#include "platform/packages/hypercasual/Puzzle.h"
#include "platform/packages/tweening/Ease.h"

using hypercasual::Vector2Int;

// The picture the level editor draws for a kind; the game never reads it.
struct EditorTexture {
  std::string texture;
  float horizontalOffset = 0;
  float verticalOffset = 0;
};

class Obstacle {
 public:
  Prefab obstacleTemplate;
  Vector2Int size{1, 1};  // x across, y along the forward axis
  EditorTexture editorTexture;
  const Prefab& ObstacleTemplate() const { return obstacleTemplate; }
  Vector2Int Size() const { return size; }
};

class MovableObject {
 public:
  Prefab movableTemplate;
  Vector2Int size{1, 2};
  EditorTexture editorTexture;
  const Prefab& MovableTemplate() const { return movableTemplate; }
  Vector2Int Size() const { return size; }
};

struct ObstacleData {
  std::shared_ptr<const ::Obstacle> obstacle;
  Vector2Int position;  // the corner cell: column, row from the far edge
  int angle = 0;
  const ::Obstacle* Obstacle() const { return obstacle.get(); }
  Vector2Int Position() const { return position; }
  int Angle() const { return angle; }
};

struct MovableObjectData {
  std::shared_ptr<const ::MovableObject> movableObject;
  Vector2Int position;
  int angle = 0;
};

class Level : public hypercasual::PuzzleLevel {
 public:
  Vector2Int size{15, 15};
  std::vector<ObstacleData> obstacles;
  std::vector<MovableObjectData> movableObjects;

  Vector2Int Size() const { return size; }
  int ObstaclesCount() const { return static_cast<int>(obstacles.size()); }
  int MovableObjectsCount() const { return static_cast<int>(movableObjects.size()); }
  // Copies; an index outside the list is logged and gives an empty entry.
  ObstacleData GetObstacle(int index) const;
  MovableObjectData GetMovableObject(int index) const;

  // What the template reads.
  Vector2Int LotSize() const override { return size; }
  int ObstacleCount() const override { return ObstaclesCount(); }
  int MovableCount() const override { return MovableObjectsCount(); }
  hypercasual::PlacedObject ObstacleAt(int index) const override;
  hypercasual::PlacedObject MovableAt(int index) const override;
};

struct CollisionData {
  Ease easeFunction = Ease::Linear;
  float duration = 0;
  float offset = 0;
  Ease EaseFunction() const { return easeFunction; }
  float Duration() const { return duration; }
  float Offset() const { return offset; }
};

class GameConfigurations {
 public:
  float maxSpeed = 0;
  float acceleration = 0;
  std::vector<Color> bodyColors;
  std::vector<::CollisionData> collisionData;

  float MaxSpeed() const { return maxSpeed; }
  float Acceleration() const { return acceleration; }
  int ColorsCount() const { return static_cast<int>(bodyColors.size()); }
  // White for an index outside the list.
  Color GetMovableBodyColor(int index) const;
  // A colour drawn from the list; white (and a log line) when it is empty.
  Color GetRandomMovableBodyColor() const;
  const std::vector<::CollisionData>& CollisionData() const { return collisionData; }
};
