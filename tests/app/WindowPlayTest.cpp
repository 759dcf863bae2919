// The game in a window, on the real scenes, with the player's mouse and keyboard coming
// through SDL's event queue. Runs on any X display (Xvfb and Mesa's software renderer in
// the test run).
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/Input.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/packages/carphysics/CarMobileControls.h"
#include "platform/ui/Ui.h"
#include "platform/view/Window.h"
#include "tests/support/RunnerFixture.h"

namespace {

class WindowPlay : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    std::string error;
    std::unique_ptr<Window> opened = Window::Open({1280, 720}, error);
    if (!opened) GTEST_SKIP() << "no window can be opened here: " << error;
    window = opened.get();
    game = std::make_unique<Game>(options, out);
    game->SetWindow(std::move(opened));
    game->Boot();
    player = std::make_unique<ScenarioPlayer>(*game);
  }

  void Run(const std::string& line) { ASSERT_EQ(player->RunLine(line), "") << line; }

  // The centre of the named object's rectangle, in the window's pixels from the top left.
  SDL_Point CentreOf(const std::string& name) {
    GameObject* go = GameObject::Find(name);
    Rect r;
    EXPECT_TRUE(go && go->GetComponent<RectTransform>()->ScreenRect(r)) << name;
    return {static_cast<int>(r.center().x), window->height() - static_cast<int>(r.center().y)};
  }

  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  // The left button's events, or the pointer's move, at a point of the window.
  static void Mouse(Uint32 type, SDL_Point at) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = at.x;
      e.motion.y = at.y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = at.x;
      e.button.y = at.y;
    }
    Push(e);
  }
  // Moved there, pressed and let go, all before the next frame (a quick tap on a touchpad).
  static void Click(SDL_Point at) {
    for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) Mouse(type, at);
  }
  static void Key(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    Push(e);
  }
  static bool Bluish(const Color& c) { return c.b > c.r + 0.3f && c.b > c.g + 0.2f; }

  Window* window = nullptr;
};

TEST_F(WindowPlay, TheAcceptButtonIsDrawnWhereItsRectangleSaysAndAClickThereAccepts) {
  Run("wait 0.1");
  const SDL_Point accept = CentreOf("Accept");
  FramePixels frame = window->Capture();
  ASSERT_EQ(frame.width, 1280);
  EXPECT_TRUE(Bluish(frame.At(accept.x, accept.y)));
  // Above the buttons the panel's texts are read, over no button.
  EXPECT_FALSE(Bluish(frame.At(accept.x, 40)));

  Click(accept);
  Run("wait 0.1");
  Run("expect key PrivacyAccepted 1");
  Run("expect active Loading_Panel");
  Run("wait 16.5");
  Run("expect scene MainMenu");
}

TEST_F(WindowPlay, AClickBesideEveryButtonPressesNothing) {
  Run("wait 0.1");
  SDL_Point beside = CentreOf("Accept");
  beside.y = 40;
  Click(beside);
  Run("wait 0.5");
  Run("expect nokey PrivacyAccepted");
}

TEST_F(WindowPlay, TheCarIsDrawnUnderTheChaseCameraAndHoldingWDrivesIt) {
  for (const char* line : {"memory 6144", "load MainMenu", "wait 0.1", "tap OnClickDrive", "tap setmode(1)",
                           "load GamePlay", "wait 1.5", "expect active Hatchback",
                           // The world starts on foot beside the parked car: E boards it.
                           "place character -2 0 0 90", "key down E", "wait 0.1", "key up E", "wait 2"})
    Run(line);
  FramePixels frame = window->Capture();
  // The hatchback's red paint, shaded, near the middle of the screen.
  int painted = 0;
  for (int y = 300; y < 600; y += 4)
    for (int x = 440; x < 840; x += 4) {
      const Color c = frame.At(x, y);
      painted += c.r > 0.15f && c.r > 2.5f * c.g && c.r > 2.5f * c.b;
    }
  EXPECT_GT(painted, 200) << "no red paint near the screen's centre";

  CarController* car = CarController::ActivePlayerVehicle();
  ASSERT_NE(car, nullptr);
  const Vector3 start = car->transform().position();
  Key(SDLK_w, true);
  Run("wait 3");
  EXPECT_GT(Vector3::Distance(car->transform().position(), start), 5);
  Key(SDLK_w, false);
  Run("wait 0.1");
  EXPECT_FALSE(Input::GetKey(KeyCode::W));

  // The mouse held on an on-screen driving button holds it until let go.
  CarUIButton* left = GameObject::Find("leftButton")->GetComponent<CarUIButton>();
  const SDL_Point at = CentreOf("leftButton");
  Mouse(SDL_MOUSEMOTION, at);
  Run("wait 0.1");
  Mouse(SDL_MOUSEBUTTONDOWN, at);
  Run("wait 0.5");
  EXPECT_TRUE(left->pressing());
  EXPECT_GT(left->input(), 0.5f);
  Mouse(SDL_MOUSEBUTTONUP, at);
  Run("wait 0.1");
  EXPECT_FALSE(left->pressing());
}

TEST_F(WindowPlay, AScreenshotIsAPictureOfTheFrame) {
  const std::string path = (dir / "shot.png").string();
  Run("screenshot " + path);
  std::ifstream in(path, std::ios::binary);
  char signature[8] = {};
  in.read(signature, 8);
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  EXPECT_EQ(player->RunLine("screenshot " + (dir / "no-such-folder" / "shot.png").string()),
            "cannot write the picture '" + (dir / "no-such-folder" / "shot.png").string() + "'");
  EXPECT_EQ(player->RunLine("screenshot"), "screenshot needs one file name");
}

TEST_F(WindowPlay, AMinimisedWindowDrawsNothingAndTheGameRunsOn) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_MINIMIZED;
  Push(e);
  Run("wait 0.1");
  EXPECT_FALSE(window->drawable());
  EXPECT_TRUE(window->Capture().rgb.empty());
  EXPECT_EQ(player->RunLine("screenshot " + (dir / "shot.png").string()),
            "the window is minimised or has no size, so there is no frame to save");
  Run("tap Accept");
  Run("wait 16.5");
  Run("expect scene MainMenu");  // the timed sequence went on

  e.window.event = SDL_WINDOWEVENT_RESTORED;
  Push(e);
  Run("wait 0.1");
  EXPECT_TRUE(window->drawable());
  // Resized to nothing: no drawing, and the screen keeps its last real size.
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = 0;
  e.window.data2 = 0;
  Push(e);
  Run("wait 0.1");
  EXPECT_FALSE(window->drawable());
  EXPECT_EQ(Screen::width(), 1280);
}

TEST_F(WindowPlay, ClosingTheWindowStopsAScenario) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  Push(e);
  std::ostringstream err;
  // The line after the close is never played: it would fail.
  EXPECT_FALSE(player->PlayText("wait 0.1\nexpect scene Nowhere\n", "closing.txt", err));
  EXPECT_TRUE(game->closed());
  EXPECT_EQ(err.str(), "");
}

TEST_F(WindowPlay, PlayEndsWhenTheGameQuits) {
  Run("wait 0.1");
  Application::Quit();  // as the menu's exit button does
  game->PlayUntilClosed();
  EXPECT_TRUE(game->engine().log().Contains("[app] quit"));
  EXPECT_FALSE(game->closed());  // the window is still there: the player's run is over
}

}  // namespace
