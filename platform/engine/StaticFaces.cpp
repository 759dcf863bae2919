// The static faces of the engine: each forwards to the current engine.
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace {
// Looked up on each call and never kept, so a change of current engine takes effect at once.
Engine& E() { return Engine::Current(); }
Clock& C() { return Engine::Current().clock(); }
}  // namespace

// Switches to the fixed clock during a fixed step, just as deltaTime() does, so the two agree for
// code run from either kind of update.
float Time::time() { return static_cast<float>(C().inFixedStep ? C().fixedTime : C().time); }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(C().fixedTime); }
float Time::deltaTime() { return static_cast<float>(C().inFixedStep ? C().fixedDeltaTime : C().deltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(C().unscaledDeltaTime); }
float Time::timeScale() { return static_cast<float>(C().timeScale); }
// A negative scale becomes 0: scaled time can be halted through this setter but not reversed.
void Time::SetTimeScale(float scale) { C().timeScale = scale < 0 ? 0 : scale; }
float Time::fixedDeltaTime() { return static_cast<float>(C().fixedDeltaTime); }
void Time::SetFixedDeltaTime(float step) {
  // A step of 0 or less leaves the former one in place, so this setter cannot give the clock a
  // step that makes no progress.
  if (step > 0) C().fixedDeltaTime = step;
}
int Time::frameCount() { return static_cast<int>(C().frameCount); }
// Reads the engine's clock and not the machine's, so it moves only as frames are simulated.
float Time::realtimeSinceStartup() { return static_cast<float>(C().unscaledTime); }

NetworkReachability Application::internetReachability() { return E().device().reachability; }
const std::string& Application::version() { return E().device().version; }
const std::string& Application::productName() { return E().device().productName; }
const std::string& Application::identifier() { return E().device().identifier; }
const std::string& Application::persistentDataPath() { return E().device().persistentDataPath; }
int Application::targetFrameRate() { return E().device().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { E().device().targetFrameRate = fps; }
void Application::OpenURL(const std::string& url) { Debug::Log("[browser] open " + url); }
void Application::Quit() {
  Debug::Log("[app] quit");
  // Only raises a flag; the code after the call still runs.
  E().device().quitRequested = true;
}

// The time is the start value plus the unscaled seconds since. Set() solves the same sum for the
// start: with unscaledTime at 40, Set(1000) stores 960, and Now() gives 1005 once unscaledTime
// reaches 45.
double DeviceClock::Now() { return E().device().clockAtStart + C().unscaledTime; }
void DeviceClock::Set(double secondsSince1970) { E().device().clockAtStart = secondsSince1970 - C().unscaledTime; }

int Screen::sleepTimeout() { return E().device().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { E().device().sleepTimeout = value; }
ScreenOrientation Screen::orientation() { return E().device().orientation; }
void Screen::SetOrientation(ScreenOrientation o) {
  // An enum can carry a cast integer outside its names, so the range is checked before the device
  // is touched; a refused value changes nothing.
  int value = static_cast<int>(o);
  if (value < static_cast<int>(ScreenOrientation::Portrait) || value > static_cast<int>(ScreenOrientation::AutoRotation)) {
    Debug::LogError("Screen: " + std::to_string(value) + " is not a screen orientation; ignored");
    return;
  }
  DeviceState& d = E().device();
  // Turning the phone swaps the sides; letting it rotate freely keeps the present ones.
  bool portrait = o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
  // The present shape is judged from the sides, not from the stored orientation, which may be
  // AutoRotation. Equal sides count as landscape.
  bool wasPortrait = d.screenHeight > d.screenWidth;
  // A 1080 by 1920 screen turned to landscape becomes 1920 by 1080; going from one landscape side
  // to the other swaps nothing. AutoRotation has to be excluded because it leaves `portrait` false
  // and would tip an upright screen over.
  if (o != ScreenOrientation::AutoRotation && portrait != wasPortrait) std::swap(d.screenWidth, d.screenHeight);
  d.orientation = o;
}
int Screen::width() { return E().device().screenWidth; }
int Screen::height() { return E().device().screenHeight; }

int SystemInfo::systemMemorySize() { return E().device().systemMemoryMB; }
const std::string& SystemInfo::deviceUniqueIdentifier() { return E().device().deviceUniqueIdentifier; }

void SceneManager::LoadScene(int buildIndex) { E().RequestSceneLoad(buildIndex); }
// Logs an unknown name here, so both callers by name need only test the sign of the result.
static int IndexOf(const std::string& name) {
  int index = E().SceneIndex(name);
  if (index < 0) Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not in the build table.");
  return index;
}

void SceneManager::LoadScene(const std::string& name) {
  if (int index = IndexOf(name); index >= 0) E().RequestSceneLoad(index);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  return E().RequestSceneLoadAsync(buildIndex);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  int index = IndexOf(name);
  // An unknown name still gives an operation object, tied to no load, so the caller does not get
  // null for it.
  return index >= 0 ? E().RequestSceneLoadAsync(index) : std::make_shared<AsyncOperation>();
}
Scene SceneManager::GetActiveScene() { return E().activeScene(); }
