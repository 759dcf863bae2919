#pragma once
// Draws the active scene's world through its main camera: the sky or the camera's
// background, every active renderer's shape in its material's colour under the scene's
// directional light (flat shaded), lines, sprites, playing particles and the texts in
// the world. Needs a current OpenGL context.
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/media/Renderer.h"

class Camera;
class Font;

class SceneDrawer {
 public:
  // The world at width x height pixels; without a main camera only the background.
  void Draw(int width, int height);
  // The texts in the world, in 2D at their points on the screen (after Draw, before the UI).
  void DrawWorldTexts(const Font& font, int width, int height);
  // The camera the world is seen through.
  static Camera* ViewCamera();

 private:
  using ShapeKey = std::tuple<int, float, float, float, float, float, float, const void*>;
  const std::vector<Vector3>& Triangles(const RenderShape& shape);
  void DrawRenderer(Renderer& renderer, const Camera& camera);

  std::map<ShapeKey, std::vector<Vector3>> shapes_;
  Vector3 toLight_ = Vector3::up();
  Color light_ = Color::white();
  double time_ = 0;
};
