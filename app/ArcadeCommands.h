#pragma once
// Scenario lines for the arcade games: `roulette next N` (documented in scenarios/README.md).
class ScenarioPlayer;

void AddArcadeCommands(ScenarioPlayer& player);
