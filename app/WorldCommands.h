#pragma once
// Scenario lines that start a scene directly (see scenarios/README.md).
class ScenarioPlayer;

void AddWorldCommands(ScenarioPlayer& player);
