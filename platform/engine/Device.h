#pragma once
// What the game may ask of the device, and the static faces it asks through.
#include <string>

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

namespace SleepTimeout {
constexpr int NeverSleep = -1;
constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

struct DeviceState {
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  int systemMemoryMB = 4096;
  int sleepTimeout = SleepTimeout::SystemSetting;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  int screenWidth = 1920;
  int screenHeight = 1080;
  int targetFrameRate = 30;  // a phone's default
  // The device's clock: seconds since 1970 (UTC) when the engine started; it then runs
  // with unscaled time.
  double clockAtStart = 1798761600;  // 2027-01-01 00:00:00
  std::string version = "1.0";
  std::string productName = "City Car Driving";
  std::string identifier = "com.citydrive.game";
  std::string deviceUniqueIdentifier = "0123456789abcdef";  // Android's "android_id"
  std::string persistentDataPath = "/data/citydrive/files";
  // Application.Quit was called: a player's window closes; headless runs go on.
  bool quitRequested = false;
  // The device's local clock when the engine started, in seconds since 1970 (fixed, so
  // that runs repeat): 2026-01-01 09:00:00. It runs on with unscaled time.
  long long localTimeAtStart = 1767258000;
};

class Application {
 public:
  static NetworkReachability internetReachability();
  static const std::string& version();
  static const std::string& productName();
  static const std::string& identifier();
  static const std::string& persistentDataPath();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  // Headless: written to the log as "[browser] open URL".
  static void OpenURL(const std::string& url);
  // Logged as "[app] quit"; the player's window closes.
  static void Quit();
};

class Screen {
 public:
  static int sleepTimeout();
  static void SetSleepTimeout(int value);
  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation o);
  static int width();
  static int height();
};

// The device's date and time, in whole and part seconds since 1970 (UTC).
class DeviceClock {
 public:
  static double Now();
  // Puts the clock at `secondsSince1970` now; it runs on from there.
  static void Set(double secondsSince1970);
};

class SystemInfo {
 public:
  static int systemMemorySize();
  static const std::string& deviceUniqueIdentifier();
};

// The device's local date and time, to the second.
struct DateTime {
  long long secondsSince1970 = 0;
  static DateTime Now();
  DateTime AddHours(double hours) const;
  // Formats with the tokens yyyy, MM, dd, HH, mm and ss; anything else is copied.
  std::string ToString(const std::string& format) const;
};
