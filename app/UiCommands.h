#pragma once
// Scenario lines that read what the screen shows (see scenarios/README.md).
class ScenarioPlayer;

void AddUiCommands(ScenarioPlayer& player);
