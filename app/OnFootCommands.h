#pragma once
// Scenario lines for the character on foot (see scenarios/README.md).
class ScenarioPlayer;

void AddOnFootCommands(ScenarioPlayer& player);
