// The driving school's parking course in the open world: a parked learner's car in a lane
// of barriers that ends at its finish, the intro's three cameras over it, and the orbit
// camera the main camera switches to when the learner hits a barrier.
#include <string>

#include "game/player/SmoothCameras.h"
#include "game/world/DrivingSchool.h"
#include "platform/animation/Animator.h"
#include "platform/media/Camera.h"
#include "platform/media/Material.h"
#include "platform/media/Renderer.h"
#include "platform/packages/carphysics/CarBuilder.h"
#include "platform/packages/carphysics/CarController.h"
#include "scenes/GamePlayAreas.h"

namespace scenes::gameplay {
namespace {
constexpr float kLaneX = 185;

void LearnerCar(GameObject* course) {
  GameObject* car = Marker("DrivingSchoolCar", course, {kLaneX, 0, -190});
  CarSpec design;
  design.topSpeed = 80;
  CarController* controller = BuildCar(*car, design);
  // Parked on its handbrake until a lesson hands it to the player.
  controller->canControl = false;
  controller->handbrakeInput = 1;
  auto* learner = car->AddComponent<ParkingCarManager>();
  learner->brakeLights = build::Object("brakeLights", car, false);
  learner->reverseLight = build::Object("reverseLight", car, false);
  learner->carShadow = build::Object("carShadow", car);
  learner->hittedMaterial = Material::Shared("BarrierWarning", {1, 0, 0});
}

void Barriers(GameObject* course) {
  Material* stripes = Material::Shared("BarrierStripes", {1, 1, 1});
  int n = 0;
  for (float z = -180; z <= -130; z += 10)
    for (float side : {-4.0f, 4.0f}) {
      GameObject* barrier = Box("Barrier" + std::to_string(n++), course, {kLaneX + side, 0.5f, z}, {0.4f, 1, 2}, "Barrier");
      barrier->AddComponent<MeshRenderer>()->sharedMaterials = {stripes};
      Animator* sway = barrier->AddComponent<Animator>();
      sway->AddState("Sway", AnimatorStateSettings{}.Loop());
    }
}

// The fly-over runs when a lesson enables it; until then it and its cameras are off.
void IntroCameras(Hub& hub, GameObject* course) {
  GameObject* intro = build::Object("ParkingCameraAni", course, false);
  auto* shots = intro->AddComponent<ParkingCameraAni>();
  const struct {
    const char* name;
    Vector3 at;
    Ref<GameObject> ParkingCameraAni::*field;
  } cams[] = {{"cam3", {kLaneX, 25, -210}, &ParkingCameraAni::cam3},
              {"cam2", {kLaneX + 20, 12, -155}, &ParkingCameraAni::cam2},
              {"cam1", {kLaneX, 8, -110}, &ParkingCameraAni::cam1}};
  for (const auto& c : cams) {
    GameObject* cam = Marker(c.name, course, c.at);
    cam->AddComponent<Camera>();
    cam->transform().LookAt({kLaneX, 0, -160});
    cam->SetActive(false);
    shots->*c.field = cam;
  }
  shots->GP_Instance = &hub;
}
}  // namespace

void BuildDrivingSchool(Hub& hub, GameObject* world) {
  GameObject* course = build::Object("DrivingSchoolCourse", world);
  LearnerCar(course);
  Barriers(course);
  Volume("Finish_Point", course, {kLaneX, 1, -122}, {6, 2, 4}, "Finish_Point");
  IntroCameras(hub, course);
  if (Camera* main = hub.maincam.get()) main->gameObject().AddComponent<RotateArround>()->SetEnabled(false);
}
}  // namespace scenes::gameplay
