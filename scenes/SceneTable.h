#pragma once
// The build table: every scene of the game by build index and name.
#include <string>
#include <vector>

class Engine;

namespace scenes {
void RegisterAll(Engine& engine);
bool Exists(const std::string& name);
// Every scene's name, by build index.
std::vector<std::string> Names();

void BuildStartup();    // 0 "Privacy_Policy"
void BuildMainMenu();   // 1 "MainMenu"
void BuildGamePlay();   // 2 "GamePlay"
void BuildCarPickMeUp();  // 3 "CarPickMeUp" and 11 "ArcadeCarPickMeUp"
void BuildParkingJamGame();  // 4 "ParkingJamGame"
void BuildCrashyRacing();   // 5 "CrashyRacing"
void BuildSolitaire();      // 6 "Solitaire"
void BuildRoulette();       // 7 "Roulette"
void BuildBilliardMenu();   // 8 "Menu"
void BuildBilliardGame();   // 9 "GameScene"
void BuildBilliardLogin();  // 10 "LoginSplash"
}  // namespace scenes
