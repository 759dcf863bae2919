/*
 * Builds the solitaire scene: texture names and a prefab, an orthographic camera, a cover for the
 * table, the game component, two world-space labels and the options canvas. No card or pile is
 * created here; SetTemplates only gives GameScriptSolitaire the recipes for them, as functions
 * that add the components to a new object. The game component has to exist before BuildOptions,
 * which binds the buttons to it and stores the dialog in it.
 */
#include "game/arcade/solitaire/DragCard.h"
#include "game/arcade/solitaire/GameScriptSolitaire.h"
#include "game/arcade/solitaire/RisingText.h"
#include "platform/engine/Resources.h"
#include "platform/media/Camera.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/Renderer.h"
#include "platform/media/TextMesh.h"
#include "platform/physics/Collider.h"
#include "scenes/SceneBuilding.h"
#include "scenes/SceneTable.h"

namespace scenes {
namespace {
// Thin enough that no card lies inside the one below it, a thousandth nearer the camera.
const Vector3 kCardSize{1.2f, 1.6f, 0.02f};

// What the table's resource folders hold: two card sets, their backs, the frames, the
// firework faces and the sparkle.
void RegisterSolitaireResources() {
  // Registers 2 x 4 x 13 = 104 names, from "Textures/Set1/0_1" to "Textures/Set2/3_13": suits
  // count from 0 but ranks from 1.
  for (int set = 1; set <= 2; ++set)
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 1; rank <= 13; ++rank)
        Resources::AddTexture("Textures/Set" + std::to_string(set) + "/" + std::to_string(suit) + "_" +
                              std::to_string(rank));
  for (const char* back : {"Textures/hide1", "Textures/hide2", "Textures/hide5"}) Resources::AddTexture(back);
  for (const char* frame : {"Textures/frame1", "Textures/frame2", "Textures/frameDiamond", "Textures/frameHeart",
                            "Textures/frameSpade", "Textures/frameClub"})
    Resources::AddTexture(frame);
  for (const char* face : {"Textures/Particles/club", "Textures/Particles/diamond", "Textures/Particles/spade",
                           "Textures/Particles/heart"})
    Resources::AddTexture(face);
  Resources::AddPrefab("Particles/Sparkles/Partikelsystem", {"Partikelsystem", [](GameObject& go) {
                                                               go.AddComponent<ParticleSystem>()->Play();
                                                             }});
}

// Used alone as the pile recipe and as the first step of the card's, so piles and cards have
// colliders of the same size.
void Flat(GameObject& go) {
  go.AddComponent<MeshRenderer>();
  go.AddComponent<BoxCollider>()->SetSize(kCardSize);
}

void SetTemplates(GameScriptSolitaire& table) {
  table.cardTemplate = {"Card", [](GameObject& go) {
                          Flat(go);
                          go.AddComponent<DragCard>();
                        }};
  table.pileTemplate = {"Pile", Flat};
  // A firework carries two particle systems, one on itself and one on its "Explosion" child, both
  // started as soon as an instance is set up.
  table.fireworkTemplate = {"Firework", [](GameObject& go) {
                              go.AddComponent<MeshRenderer>();
                              go.AddComponent<ParticleSystem>()->Play();
                              GameObject* explosion = GameObject::Create("Explosion", &go.transform());
                              explosion->AddComponent<MeshRenderer>();
                              explosion->AddComponent<ParticleSystem>()->Play();
                            }};
  table.risingTextTemplate = {"RisingText", [](GameObject& go) {
                                go.AddComponent<TextMesh>();
                                go.AddComponent<RisingText>();
                              }};
}

// The text stands in the world rather than on the canvas, so it takes a position and no rectangle.
TextMesh* WorldLabel(const std::string& name, Vector3 at) {
  GameObject* go = build::Object(name);
  go->transform().SetPosition(at);
  return go->AddComponent<TextMesh>();
}

// A small button of the corner column, `row` from the top.
Button* CornerButton(Button* b, int row) {
  // Rows are 0.08 of the canvas high: row 0 covers 0.92 to 1 and row 1 covers 0.84 to 0.92.
  float top = 1 - 0.08f * static_cast<float>(row);
  b->gameObject().AddComponent<RectTransform>()->Stretch({0.88f, top - 0.08f}, {1, top}, 4);
  return b;
}

void BuildOptions(GameScriptSolitaire* table) {
  GameObject* canvas = build::Object("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* hud = build::Object("hud", canvas);
  hud->AddComponent<RectTransform>()->Stretch({0, 0}, {1, 1});
  CornerButton(build::ButtonFor("showOptions", hud, table, &GameScriptSolitaire::showOptions), 0);
  CornerButton(build::ButtonFor("ExitGame", hud, table, &GameScriptSolitaire::ExitGame), 1);

  GameObject* options = build::Panel("optionsDialog", canvas, false);
  options->AddComponent<RectTransform>()->Stretch({0.3f, 0.2f}, {0.7f, 0.8f});
  build::Label("Title", options, "Options");
  build::ButtonFor("closeOptions", options, table, &GameScriptSolitaire::closeOptions);
  build::ButtonFor("setCardsToDraw(1)", options, table, &GameScriptSolitaire::setCardsToDraw, 1);
  build::ButtonFor("setCardsToDraw(3)", options, table, &GameScriptSolitaire::setCardsToDraw, 3);
  build::ButtonFor("allowRedraw(True)", options, table, &GameScriptSolitaire::allowRedraw, true);
  build::ButtonFor("allowRedraw(False)", options, table, &GameScriptSolitaire::allowRedraw, false);
  float row = 0;
  // Stacks the dialog's buttons in building order and passes over the title, which has no Button.
  // Each is 0.14 high at a step of 0.15: the first spans 0.61 to 0.75, the fifth 0.01 to 0.15. A
  // sixth would fall below the dialog's lower edge.
  for (Transform* child : options->transform().children())
    if (child->gameObject().GetComponent<Button>()) {
      child->gameObject().AddComponent<RectTransform>()->Stretch({0.1f, 0.75f - row - 0.14f}, {0.9f, 0.75f - row}, 4);
      row += 0.15f;
    }
  table->optionsDialog = options;
}
}  // namespace

void BuildSolitaire() {
  RegisterSolitaireResources();

  GameObject* cam = build::Object("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({-0.68f, -0.6f, -10});
  auto* camera = cam->AddComponent<Camera>();
  // Without perspective, the small depth steps between stacked cards do not change their size on
  // screen.
  camera->orthographic = true;
  camera->orthographicSize = 5;

  GameObject* cover = build::Object("pauseTable");
  // Centred on the camera's x and y, with its starting depth taken from kCoverAway. The one-by-one
  // collider grows with the scale below to 20 by 12.
  cover->transform().SetPosition({-0.68f, -0.6f, GameScriptSolitaire::kCoverAway});
  cover->transform().SetLocalScale({20, 12, 1});
  cover->AddComponent<MeshRenderer>();
  cover->AddComponent<BoxCollider>()->SetSize({1, 1, 0.01f});

  auto* table = build::Object("GameScriptSolitaire")->AddComponent<GameScriptSolitaire>();
  SetTemplates(*table);
  table->scoreDisplay = WorldLabel("scoreDisplay", {0.768375f, 2.6f, -0.01f});
  table->timeDisplay = WorldLabel("timeDisplay", {0.768375f, 1.9f, -0.01f});
  table->pauseTable = cover;
  table->gamePaused = Texture{"Textures/gamePaused", 800, 300};
  table->gameWon = Texture{"Textures/gameWon", 800, 300};
  BuildOptions(table);
}
}  // namespace scenes
