// "GameScene": the billiard match on one table, two seats on one device.
#include <string>

#include "game/arcade/billiards/BilliardDisplay.h"
#include "game/arcade/billiards/CallPocketButtonController.h"
#include "game/arcade/billiards/FindNewWhiteBallPosition.h"
#include "game/arcade/billiards/GameControllerScriptBilliard.h"
#include "game/arcade/billiards/GameManagerBilliard.h"
#include "game/arcade/billiards/SpinController.h"
#include "platform/animation/Animator.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/media/SpriteRenderer.h"
#include "platform/packages/eightball/BilliardTable.h"
#include "platform/packages/eightball/CueController.h"
#include "platform/packages/eightball/ShotControls.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/RectTransform.h"
#include "scenes/SceneBuilding.h"
#include "scenes/SceneTable.h"

namespace scenes {
namespace {
// The balls' centres lie this far in front of the cloth (the camera looks along +z).
constexpr float kBallZ = -0.24f;
const char* const kTables[] = {"TableGreen", "TableBlue", "TableRed", "TablePurple"};

// A small button in a corner of the screen (`corner` 0 or 1 on each axis), clear of the
// table so that a finger on the table aims.
void Corner(GameObject* button, Vector2 corner, Vector2 offset) {
  // Anchors and pivot share one corner, so the offset runs from the screen's corner to the same
  // corner of the button. {1, 0} with {-20, 20} leaves a gap of 20 at the right and at the bottom.
  // With both anchors on one point, sizeDelta is the button's whole size.
  auto* rect = button->AddComponent<RectTransform>();
  rect->anchorMin = rect->anchorMax = rect->pivot = corner;
  rect->sizeDelta = {160, 120};
  rect->SetAnchoredPosition(offset);
}

// Carries what one building step makes to the steps after it. The pointers start null and the
// later steps use them unchecked, so the order in BuildBilliardGame has to hold.
struct Match {
  eightball::BilliardTable* table = nullptr;
  eightball::CueController* cue = nullptr;
  GameControllerScriptBilliard* controller = nullptr;
  GameObject* canvas = nullptr;
};

void BuildCamera() {
  GameObject* cam = build::Object("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<Camera>();
  // With an orthographic view, the balls' distance in front of the cloth does not change their
  // size on the screen.
  camera->orthographic = true;
  camera->backgroundColor = Color(0.05f, 0.2f, 0.1f, 0);
  cam->AddComponent<CameraAdjustSize>();
}

std::string BallTag(int n) {
  // Ball 0 has to be sorted out before the last test, which would call it solid. Balls 1 to 7 are
  // solid and 9 to 15 striped.
  if (n == 0) return "WhiteBall";
  if (n == 8) return "blackBall";
  return n < 8 ? "solidBall" : "stripedBall";
}

GameObject* BuildBall(int n, GameObject* parent, float radius) {
  GameObject* ball = build::Object(n == 0 ? "WhiteBall" : "Ball" + std::to_string(n), parent);
  ball->SetTag(BallTag(n));
  // The white ball's sprite is "BallWhite" while its object is "WhiteBall"; for the other balls
  // the two names are the same.
  ball->AddComponent<SpriteRenderer>()->sprite = n == 0 ? "BallWhite" : "Ball" + std::to_string(n);
  auto* body = ball->AddComponent<Rigidbody>();
  // Kinematic and without gravity, the body is not pushed or dropped by the physics; its position
  // is set by code.
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  ball->AddComponent<SphereCollider>()->SetRadius(radius);
  // Its shadow follows it on the cloth until it drops.
  auto* shadow = build::Object("Shadow" + std::to_string(n), parent)->AddComponent<FakeShadowController>();
  // The shadow is a sibling of the ball and not its child, so it needs this link to know which
  // ball to follow.
  shadow->ball = ball;
  shadow->shadowTemplate = Prefab{"BallShadow", [](GameObject& go) { go.AddComponent<SpriteRenderer>()->sprite = "Shadow"; }};
  return ball;
}

void BuildTable(Match& m) {
  GameObject* tableObject = build::Object("Table");
  auto* picture = tableObject->AddComponent<SpriteRenderer>();
  auto* texture = tableObject->AddComponent<SetTableTexture>();
  texture->sprites.assign(std::begin(kTables), std::end(kTables));
  texture->downside = build::Object("TableDownside", tableObject)->AddComponent<SpriteRenderer>();
  (void)picture;
  m.table = tableObject->AddComponent<eightball::BilliardTable>();
  m.table->ballZ = kBallZ;
  GameObject* balls = build::Object("Balls");
  // The radius comes from the table's solver, so the colliders and the white ball's probe have the
  // same size as the balls the solver computes with.
  const float radius = static_cast<float>(m.table->solver().config().ballRadius);
  // Balls are added in number order, so balls[n] is ball n. The cue below and the power indicator
  // in BuildShotControls count on balls[0] being the white one.
  for (int n = 0; n < 16; ++n) m.table->balls.push_back(BuildBall(n, balls, radius));
  GameObject* white = m.table->balls[0].get();
  m.cue = white->AddComponent<eightball::CueController>();
  m.cue->table = m.table;
  // A child of the white ball, so the cue moves along with it.
  auto* cueImage = build::Object("Cue", white);
  cueImage->AddComponent<SpriteRenderer>()->sprite = "Cue0";
  m.cue->cueImage = cueImage;
  m.cue->cueBallLimits = build::Object("CueBallLimits", nullptr);
  GameObject* hand = build::Object("BallHand", nullptr, false);
  hand->AddComponent<SpriteRenderer>()->sprite = "Hand";
  // The manager and the probe below share this one hand object, so both see the same position and
  // state.
  GameManagerBilliard::Instance().ballHand = hand;
  auto* hide = build::Object("CueHide")->AddComponent<SpriteRenderer>();
  hide->gameObject().AddComponent<CueHideSetColor>();
  auto* probe = build::Object("CueBallProbe")->AddComponent<FindNewWhiteBallPosition>();
  probe->ballHand = hand;
  probe->probeRadius = radius;
}

// One button on each pocket for calling it, up only while the last ball is played.
void BuildPocketButtons(Match& m) {
  GameObject* parent = build::Object("CallPockets");
  // The same p is the solver's pocket number, the potNumber, the number in the names and the place
  // in callPocketButtons, so these stay in step only while each pocket adds exactly one button, in
  // order.
  for (int p = 0; p < eightball::TableSolver::kPockets; ++p) {
    eightball::Vec2 at = m.table->solver().PocketCentre(p);
    GameObject* mark = build::Object("CalledPocket" + std::to_string(p), parent, false);
    mark->AddComponent<SpriteRenderer>()->sprite = "CalledMark";
    auto* pocket = build::Object("Pocket" + std::to_string(p), parent)->AddComponent<CallPocketButtonController>();
    pocket->potNumber = p;
    pocket->calledPocket = mark;
    Button* b = build::ButtonFor("CallPocket" + std::to_string(p), parent, pocket, &CallPocketButtonController::callPocketPressed);
    b->gameObject().SetTag("callPocket");
    // The solver works in the plane of the table, so the depth is added here: the button lies
    // level with the balls' centres.
    b->gameObject().transform().SetPosition({static_cast<float>(at.x), static_cast<float>(at.y), kBallZ});
    b->gameObject().AddComponent<SpriteRenderer>()->sprite = "CallPocket";
    b->gameObject().AddComponent<SphereCollider>()->SetRadius(0.35f);  // what a finger touches
    m.cue->callPocketButtons.push_back(&b->gameObject());
  }
}

void BuildHud(Match& m) {
  m.canvas = build::Object("Canvas");
  m.canvas->AddComponent<Canvas>();
  // Seats count from 1, which gives Avatar1, AvatarClock1 and Name1 for the first seat.
  for (int seat : {1, 2}) {
    std::string n = std::to_string(seat);
    GameObject* avatar = build::Panel("Avatar" + n, m.canvas);
    build::Panel("AvatarClock" + n, avatar)->GetComponent<Image>()->sprite = "Clock";
    build::Label("Name" + n, avatar, "");
  }
  GameObject* bubble = build::Panel("MessageBubble", m.canvas);
  auto* animator = bubble->AddComponent<Animator>();
  animator->AddState("HideBubble");
  animator->AddState("ShowBubble");
  build::Label("BubbleText", bubble, "");
  GameObject* potted = build::Object("PotedBallsGUI", m.canvas);
  // The cue controller gets its display here, and the win message below, so BuildTable has to have
  // made m.cue by now.
  m.cue->pottedBalls = potted->AddComponent<eightball::PottedBallsDisplay>();
  potted->AddComponent<BallUIController>();
  GameObject* win = build::Panel("YouWinMessage", m.canvas, false);
  win->AddComponent<Animator>()->AddState("YouWinMessageAnimation");
  build::Label("WinText", win, "");
  m.cue->winMessage = win;
  build::Panel("ChangeBallsMessage", m.canvas)->AddComponent<ChangeBallsMessageText>()->other = "BallsChanged";
}

void BuildShotControls(Match& m) {
  GameObject* bar = build::Panel("ShotPower", m.canvas);
  // Along the screen's left edge, over the table: a finger there pulls the cue, not aims.
  auto* barRect = bar->AddComponent<RectTransform>();
  barRect->anchorMin = {0, 0};
  barRect->anchorMax = {0, 1};
  barRect->pivot = {0, 0.5f};
  // The anchors span the screen's full height, so the -200 is taken off that height: on a canvas
  // 720 high the bar is 520 high, with 100 free at each end because the pivot is in the middle.
  // The x anchors coincide, so 160 is the plain width, from 20 to 180.
  barRect->sizeDelta = {160, -200};
  barRect->SetAnchoredPosition({20, 0});
  auto* power = bar->AddComponent<eightball::ShotPowerScript>();
  power->cueController = m.cue;
  // The bar and the cue controller point at each other, so both links are set together.
  m.cue->shotPower = power;
  m.cue->powerIndicator = build::Object("PowerIndicator", m.cue->table->balls[0].get())->AddComponent<eightball::PowerIndicator>();

  // The pad opens over the table, in front of the balls, so its backdrop takes the finger.
  GameObject* pad = build::Object("SpinPad", m.canvas);
  // The camera stands at z -10 and looks along +z, so -1 is nearer to it than the balls at -0.24.
  pad->transform().SetPosition({0, 0, -1});
  GameObject* rect = build::Panel("SpinBlackRect", pad);
  auto* spin = rect->AddComponent<SpinController>();
  rect->AddComponent<Animator>()->AddState("ChangeAlphaBackwards");
  rect->AddComponent<BoxCollider>()->SetSize({4, 4, 0.1f});
  GameObject* big = build::Panel("cueSpinBallBig", pad);
  big->AddComponent<Animator>()->AddState("CueSpinFadeOut");
  spin->blackRect = rect;
  spin->circle1 = build::Panel("SpinMarker", pad);
  spin->circle2 = build::Panel("SpinMarkerBig", big);
  m.cue->spinPad = pad;
  // The button hangs on the canvas and not on the pad, so it does not depend on the pad being
  // shown.
  Button* open = build::ButtonFor("showPad", m.canvas, spin, &SpinController::showPad);
  Corner(&open->gameObject(), {1, 0}, {-20, 20});
}

void BuildController(Match& m) {
  GameObject* go = build::Object("GameController");
  m.controller = go->AddComponent<GameControllerScriptBilliard>();
  m.controller->cueControllerScript = m.cue;
  const char* clips[] = {"ClockTicking", "BallHit", "Pot", "Win"};
  // Each clip gets an AudioSource of its own on the same object, so the ticking clock can go on
  // while a ball is hit or potted.
  for (const char* clip : clips) go->AddComponent<AudioSource>()->clip = AudioClip{clip, 1};
  // The manager is a shared instance that can outlast a match. Without the clear, a second match
  // would append its four sources behind the four of the first, and every index would still lead
  // to the old ones.
  GameManagerBilliard::Instance().audioSources.clear();
  for (AudioSource* a : go->GetComponents<AudioSource>()) GameManagerBilliard::Instance().audioSources.push_back(a);
  Button* exit = build::ButtonFor("ExitGame", m.canvas, m.controller, &GameControllerScriptBilliard::ExitGame);
  Corner(&exit->gameObject(), {0, 1}, {20, -20});
}
}  // namespace

// The table comes before the pockets, the HUD and the controls, which use m.table or m.cue. The
// HUD comes before the shot controls and the controller, which hang their parts on m.canvas.
void BuildBilliardGame() {
  Match m;
  BuildCamera();
  BuildTable(m);
  BuildPocketButtons(m);
  BuildHud(m);
  BuildShotControls(m);
  BuildController(m);
}
}  // namespace scenes
