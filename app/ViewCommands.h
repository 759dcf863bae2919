#pragma once
class ScenarioPlayer;
// "screenshot FILE": the current frame of the window as a PNG.
void AddViewCommands(ScenarioPlayer& player);
