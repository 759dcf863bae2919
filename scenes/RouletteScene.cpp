/*
 * Builds the roulette scene in code: camera, wheel, cloth with its bet spaces, audio, canvas and
 * menu. BuildRoulette creates the SceneRoulette, AudioManager and WinSequence components before it
 * calls the helpers that fill in their fields or bind controls to them. Cloth and wheel lie in
 * world space, while chips, buttons and panels are placed by fractions of one canvas. The
 * callbacks hold their targets through Ref and test for null before each call, so a click after
 * the target is gone does nothing.
 */
#include <string>
#include <vector>

#include "game/arcade/roulette/AudioManager.h"
#include "game/arcade/roulette/CameraControllerRoulette.h"
#include "game/arcade/roulette/Chip.h"
#include "game/arcade/roulette/Cloth.h"
#include "game/arcade/roulette/ResultManager.h"
#include "game/arcade/roulette/SceneRoulette.h"
#include "game/arcade/roulette/TabButton.h"
#include "game/arcade/roulette/ToolTipManager.h"
#include "game/arcade/roulette/WheelRoulette.h"
#include "game/arcade/roulette/WinSequence.h"
#include "platform/engine/Resources.h"
#include "platform/media/Camera.h"
#include "platform/media/Renderer.h"
#include "platform/packages/roulette/BetPool.h"
#include "platform/packages/roulette/BetSpace.h"
#include "platform/packages/roulette/ChipStack.h"
#include "platform/physics/Collider.h"
#include "scenes/SceneBuilding.h"
#include "scenes/SceneTable.h"

namespace scenes {
namespace {
// The cloth: numbers 1 to 36 in twelve columns of three, 1 at the bottom left; one unit a
// cell. Inside bets lie on the lines between cells, nearer the camera than the cells.
constexpr float kLeft = -5.5f;  // x of the first column's centre
constexpr float kBottom = -1;   // y of the bottom row's centre
constexpr float kThin = 0.02f;
const float kChipValues[] = {1, 5, 10, 25, 50, 100};

// Centre of a number's cell, for n from 1 to 36. Integer division gives the column and the
// remainder the row: 17 has 16 / 3 = 5 and 16 % 3 = 1, so it lies at (-0.5, 0). Zero does not fit
// this grid and is placed by hand in Inside.
Vector3 CellOf(int n) {
  return {kLeft + static_cast<float>((n - 1) / 3), kBottom + static_cast<float>((n - 1) % 3), 0};
}

// Makes the number part of a space's name: {17, 20} gives "17-20". The dash is added only once the
// string holds something, so none stands in front; an empty list gives an empty string.
std::string Joined(const std::vector<int>& numbers) {
  std::string s;
  for (int n : numbers) s += (s.empty() ? "" : "-") + std::to_string(n);
  return s;
}

// Creates one bet space centred at `at`. The camera sits at z -12, so subtracting `nearer` brings
// the space towards it, and a ray from the camera meets a split before the cells beneath it.
void Space(GameObject* cloth, const std::string& name, BetKind kind, std::vector<int> numbers, Vector3 at,
           Vector2 size, float nearer = 0) {
  GameObject* go = build::Object(name, cloth);
  go->transform().SetPosition({at.x, at.y, at.z - nearer});
  go->AddComponent<BoxCollider>()->SetSize({size.x, size.y, kThin});
  auto* space = go->AddComponent<BetSpace>();
  space->kind = kind;
  space->numbers = std::move(numbers);
}

// Visits each number once and lets it create only the bets it is the lowest number of, so no
// split, corner, street or six line is made twice. The tests on n stop at the edges of the grid.
void Inside(GameObject* cloth) {
  Space(cloth, "Straight0", BetKind::Straight, {0}, {kLeft - 1, kBottom + 1, 0}, {1, 3});
  for (int n = 1; n <= 36; ++n) {
    Vector3 c = CellOf(n);
    Space(cloth, "Straight" + std::to_string(n), BetKind::Straight, {n}, c, {1, 1});
    // The neighbour to the right is n + 3; 34 to 36 form the last column and have none. The space
    // sits on the shared edge, half a unit right of the centre.
    if (n <= 33) Space(cloth, "Split" + Joined({n, n + 3}), BetKind::Split, {n, n + 3}, c + Vector3{0.5f, 0, 0}, {0.3f, 0.6f}, 0.02f);
    // Multiples of 3 fill the top row, with no number above them to share a bet with.
    if (n % 3 != 0) {
      Space(cloth, "Split" + Joined({n, n + 1}), BetKind::Split, {n, n + 1}, c + Vector3{0, 0.5f, 0}, {0.6f, 0.3f}, 0.02f);
      // 32 is the last number with both a column to its right and a cell above: its corner is 32,
      // 33, 35, 36.
      if (n <= 32)
        Space(cloth, "Corner" + Joined({n, n + 1, n + 3, n + 4}), BetKind::Corner, {n, n + 1, n + 3, n + 4},
              c + Vector3{0.5f, 0.5f, 0}, {0.3f, 0.3f}, 0.04f);
    }
    // Only the bottom cell of a column starts a street, placed on the grid's lower edge at y -1.5.
    // Six lines sit on the same edge between two columns, the last being 31 to 36.
    if (n % 3 == 1) {
      std::vector<int> street{n, n + 1, n + 2};
      Space(cloth, "Street" + Joined(street), BetKind::Street, street, c - Vector3{0, 0.5f, 0}, {0.6f, 0.3f}, 0.02f);
      if (n <= 31) {
        std::vector<int> line{n, n + 1, n + 2, n + 3, n + 4, n + 5};
        Space(cloth, "SixLine" + Joined(line), BetKind::SixLine, line, c + Vector3{0.5f, -0.5f, 0}, {0.3f, 0.3f}, 0.04f);
      }
    }
  }
}

// Places the bets around the grid at the cells' own depth, since they overlap none of the inside
// spaces. For dozens and columns, k from 1 to 3 chooses which one NumbersOf returns.
void Outside(GameObject* cloth) {
  for (int k = 1; k <= 3; ++k) {
    Space(cloth, "Dozen" + std::to_string(k), BetKind::Dozen, BetSpace::NumbersOf(BetKind::Dozen, k),
          {kLeft + 1.5f + 4 * static_cast<float>(k - 1), kBottom - 1.25f, 0}, {4, 0.5f});
    Space(cloth, "Column" + std::to_string(k), BetKind::Column, BetSpace::NumbersOf(BetKind::Column, k),
          {kLeft + 12, kBottom + static_cast<float>(k - 1), 0}, {1, 1});
  }
  const std::pair<const char*, BetKind> kEven[] = {{"1-18", BetKind::Low}, {"Even", BetKind::Even},
                                                   {"Red", BetKind::Red},   {"Black", BetKind::Black},
                                                   {"Odd", BetKind::Odd},   {"19-36", BetKind::High}};
  // Six boxes two units wide, centred at x -5, -3 and so on up to 5, fill the width of the twelve
  // columns from -6 to 6.
  for (int i = 0; i < 6; ++i)
    Space(cloth, kEven[i].first, kEven[i].second, BetSpace::NumbersOf(kEven[i].second),
          {kLeft + 0.5f + 2 * static_cast<float>(i), kBottom - 2, 0}, {2, 0.5f});
}

// Registers the prefab under the key "chipstack". Its "chips" child starts switched off, so a new
// stack shows no mesh until something activates it.
void RegisterRouletteResources() {
  Resources::AddPrefab("chipstack", {"chipstack", [](GameObject& go) {
                                       go.AddComponent<ChipStack>();
                                       GameObject* chips = GameObject::Create("chips", &go.transform());
                                       chips->AddComponent<MeshRenderer>();
                                       chips->SetActive(false);
                                     }});
}

// A control placed on a fraction of the canvas.
GameObject* At(GameObject* go, Vector2 min, Vector2 max) {
  go->AddComponent<RectTransform>()->Stretch(min, max, 4);
  // Buttons from ButtonFor already have an Image; bare objects such as the chips and tabs get one
  // here.
  if (!go->GetComponent<Graphic>()) go->AddComponent<Image>();
  return go;
}

Text* LabelAt(const std::string& name, GameObject* parent, const std::string& text, Vector2 min, Vector2 max) {
  Text* t = build::Label(name, parent, text);
  At(&t->gameObject(), min, max);
  return t;
}

// Lays the chips out at the bottom left. Each takes 0.065 of the canvas width at a step of 0.07,
// so the sixth ends at 0.435, short of the table buttons that start at 0.5.
void BuildChips(GameObject* canvas) {
  for (int i = 0; i < 6; ++i) {
    float value = kChipValues[i];
    GameObject* go = build::Object("Chip(" + std::to_string(static_cast<int>(value)) + ")", canvas);
    float x = 0.02f + 0.07f * static_cast<float>(i);
    At(go, {x, 0.02f}, {x + 0.065f, 0.13f});
    auto* chip = go->AddComponent<Chip>();
    chip->value = value;
    chip->ring = build::Object("ring", go, false);
    Button* button = go->AddComponent<Button>();
    button->onClick.AddListener([ref = Ref<Chip>(chip)] {
      if (Chip* c = ref.get()) c->OnClick();
    });
  }
}

void BuildTableButtons(GameObject* canvas, SceneRoulette* table) {
  const std::pair<const char*, void (SceneRoulette::*)()> kButtons[] = {{"OnButtonRoll", &SceneRoulette::OnButtonRoll},
                                                                        {"OnButtonClear", &SceneRoulette::OnButtonClear},
                                                                        {"OnButtonUndo", &SceneRoulette::OnButtonUndo},
                                                                        {"OnButtonRebet", &SceneRoulette::OnButtonRebet}};
  std::vector<Button*> made;
  for (int i = 0; i < 4; ++i) {
    Button* b = build::ButtonFor(kButtons[i].first, canvas, table, kButtons[i].second);
    float x = 0.5f + 0.1f * static_cast<float>(i);
    At(&b->gameObject(), {x, 0.02f}, {x + 0.095f, 0.13f});
    made.push_back(b);
  }
  // The positions in `made` follow the order of kButtons, so reordering that array means changing
  // these four lines too, or a field would hold the wrong button.
  table->rollButton = made[0];
  table->clearButton = made[1];
  table->undoButton = made[2];
  table->rebetButton = made[3];
  made[3]->gameObject().SetActive(false);  // until a round has been played
}

void BuildHistory(GameObject* canvas, WinSequence* win) {
  GameObject* content = build::Object("historyContent", canvas);
  content->AddComponent<RectTransform>()->Stretch({0.9f, 0.2f}, {1, 0.85f});
  win->historyContent = content;
  win->historyEntry = {"HistoryEntry", [](GameObject& go) {
                         build::Label("first", &go, "");
                         build::Label("second", &go, "")->color = Color::red();
                       }};
}

// The menu blocks the bets while it is open: tabs for the settings and the rules, the way
// out, and the quit dialog.
void BuildMenu(GameObject* canvas, SceneRoulette* table, AudioManager* audio) {
  GameObject* menu = build::Panel("menuPanel", canvas, false);
  menu->AddComponent<RectTransform>()->Stretch({0.2f, 0.15f}, {0.8f, 0.85f});
  // Two listeners share this button: ButtonFor binds BlockBets, and the one added below shows the
  // menu. The close button mirrors this with ReleaseBets, so blocking and the menu's visibility
  // change together.
  Button* open = build::ButtonFor("BlockBets", canvas, table, &SceneRoulette::BlockBets);
  At(&open->gameObject(), {0.02f, 0.87f}, {0.1f, 0.98f});
  open->onClick.AddListener([m = Ref<GameObject>(menu)] {
    if (GameObject* go = m.get()) go->SetActive(true);
  });
  Button* close = build::ButtonFor("ReleaseBets", menu, table, &SceneRoulette::ReleaseBets);
  At(&close->gameObject(), {0.8f, 0.85f}, {1, 1});
  close->onClick.AddListener([m = Ref<GameObject>(menu)] {
    if (GameObject* go = m.get()) go->SetActive(false);
  });
  At(&build::ButtonFor("ExitGame", menu, table, &SceneRoulette::ExitGame)->gameObject(), {0.05f, 0.02f}, {0.45f, 0.15f});

  auto* group = build::Object("tabGroup", menu)->AddComponent<TabGroup>();
  GameObject* settings = build::Object("settingsWindow", menu);
  GameObject* rules = build::Object("rulesWindow", menu, false);
  build::Label("rulesText", rules, "A number pays 35 to 1; red, black, odd, even and halves 1 to 1.");
  const std::pair<const char*, GameObject*> kTabs[] = {{"SettingsTab", settings}, {"RulesTab", rules}};
  for (int i = 0; i < 2; ++i) {
    GameObject* go = build::Object(kTabs[i].first, menu);
    At(go, {0.05f + 0.3f * static_cast<float>(i), 0.85f}, {0.33f + 0.3f * static_cast<float>(i), 1});
    auto* tab = go->AddComponent<TabButton>();
    tab->tabGroup = group;
    tab->window = kTabs[i].second;
  }
  GameObject* slider = build::Object("volumeSlider", settings);
  At(slider, {0.05f, 0.6f}, {0.95f, 0.7f});
  auto* volume = slider->AddComponent<Slider>();
  // Set silently and before the listener is attached, so building the scene does not call
  // ChangeVolume.
  volume->SetValueWithoutNotify(1);
  volume->onValueChanged.AddListener([a = Ref<AudioManager>(audio)](float v) {
    if (AudioManager* m = a.get()) m->ChangeVolume(v);
  });
  GameObject* music = build::Object("musicToggle", settings);
  At(music, {0.05f, 0.45f}, {0.45f, 0.55f});
  GameObject* sound = build::Object("soundToggle", settings);
  At(sound, {0.55f, 0.45f}, {0.95f, 0.55f});
  table->volumeSlider = volume;
  table->musicToggle = music->AddComponent<Toggle>();
  table->musicToggle->SetIsOnWithoutNotify(true);
  table->soundToggle = sound->AddComponent<Toggle>();

  // The dialog hangs on the canvas, not on the menu, so it keeps its own active state when the
  // menu is closed. Its two buttons call the same handler, with 1 or 0 as the answer.
  GameObject* quit = build::Panel("quitDialog", canvas, false);
  quit->AddComponent<RectTransform>()->Stretch({0.3f, 0.3f}, {0.7f, 0.7f});
  build::Label("quitText", quit, "Quit the game?");
  At(&build::ButtonFor("MessageQuitResult(1)", quit, table, &SceneRoulette::MessageQuitResult, 1)->gameObject(),
     {0.05f, 0.05f}, {0.45f, 0.3f});
  At(&build::ButtonFor("MessageQuitResult(0)", quit, table, &SceneRoulette::MessageQuitResult, 0)->gameObject(),
     {0.55f, 0.05f}, {0.95f, 0.3f});
  GameObject* askObject = build::Object("ShowQuitDialog", menu);
  At(askObject, {0.55f, 0.02f}, {0.95f, 0.15f});
  Button* ask = askObject->AddComponent<Button>();
  ask->onClick.AddListener([q = Ref<GameObject>(quit)] {
    if (GameObject* go = q.get()) go->SetActive(true);
  });
  table->quitDialog = quit;
}

void BuildAudio(AudioManager* audio, SceneRoulette* table) {
  for (const char* clip : {"win", "ballBounce", "wheelSpin", "chips"}) {
    AudioEvent e;
    e.clip = AudioClip{clip, 1};
    audio->audioEvent.push_back(e);
  }
  GameObject* bgm = build::Object("AudioSourceBGM", &audio->gameObject());
  auto* source = bgm->AddComponent<AudioSource>();
  source->clip = AudioClip{"casinoMusic", 120};
  source->loop = true;
  audio->AudioSourceBGM = source;
  audio->scene = table;
}
}  // namespace

void BuildRoulette() {
  RegisterRouletteResources();

  GameObject* cam = build::Object("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, -0.5f, -12});
  cam->AddComponent<Camera>();
  auto* camCtrl = cam->AddComponent<CameraControllerRoulette>();
  GameObject* closeUp = build::Object("cameraTarget");
  // Three units above and five in front of the wheel's centre at (12, 0, 0), turned to face it.
  // The wheel stands to the right of the cloth, whose spaces end at x 7.
  closeUp->transform().SetPosition({12, 3, -5});
  closeUp->transform().LookAt({12, 0, 0});
  camCtrl->target = closeUp;

  auto* table = build::Object("SceneRoulette")->AddComponent<SceneRoulette>();
  table->camCtrl = camCtrl;
  table->pool = build::Object("BetPool")->AddComponent<BetPool>();
  auto* audio = build::Object("AudioManager")->AddComponent<AudioManager>();
  BuildAudio(audio, table);

  GameObject* wheelObject = build::Object("EuropeanWheel");
  wheelObject->transform().SetPosition({12, 0, 0});
  auto* wheel = wheelObject->AddComponent<EuropeanWheel>();
  GameObject* ball = build::Object("Ball", wheelObject);
  ball->transform().SetLocalPosition({0, 1.5f, -0.1f});
  wheel->ball = ball->AddComponent<BallRoulette>();
  table->_EuroWheel = wheel;

  GameObject* background = build::Object("_BACKGROUND_");
  GameObject* clothObject = build::Object("ClothOb", background);
  GameObject* cloth = build::Object("Cloth", clothObject);
  cloth->AddComponent<Cloth>();
  auto* results = build::Object("ResultManager")->AddComponent<ResultManager>();
  auto* win = build::Object("WinSequence")->AddComponent<WinSequence>();
  results->winSequience = win;
  GameObject* numbers = build::Object("numberbets", cloth);
  Inside(numbers);
  Outside(numbers);

  GameObject* canvas = build::Object("Canvas");
  canvas->AddComponent<Canvas>();
  table->textBalance = LabelAt("textBalance", canvas, "", {0.12f, 0.9f}, {0.3f, 0.98f});
  table->textBet = LabelAt("textBet", canvas, "Bet: 0.00", {0.32f, 0.9f}, {0.5f, 0.98f});
  table->resultText = LabelAt("resultText", canvas, "", {0.52f, 0.9f}, {0.62f, 0.98f});
  // The table and the win sequence share this one label, so it has to be created before this line,
  // and text written by either replaces the other's.
  win->resultText = table->resultText;
  GameObject* winPanel = build::Panel("winPanel", canvas, false);
  winPanel->AddComponent<RectTransform>()->Stretch({0.35f, 0.7f}, {0.65f, 0.85f});
  win->winPanel = winPanel;
  win->winText = build::Label("winText", winPanel, "");
  BuildHistory(canvas, win);
  BuildChips(canvas);
  BuildTableButtons(canvas, table);

  auto* tips = build::Object("ToolTipManager")->AddComponent<ToolTipManager>();
  GameObject* tip = build::Object("toolTip", canvas, false);
  tips->toolTip = tip;
  tips->toolTipText = build::Label("toolTipText", tip, "");
  BuildMenu(canvas, table, audio);
}
}  // namespace scenes
