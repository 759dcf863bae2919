#pragma once
// Scenario lines that script the advertising service (see scenarios/README.md).
class ScenarioPlayer;

void AddAdvertCommands(ScenarioPlayer& player);
