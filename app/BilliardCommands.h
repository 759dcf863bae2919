#pragma once
// The scenario line that plays a billiard shot: `shoot DEGREES POWER [SPINX SPINY]`.
class ScenarioPlayer;

void AddBilliardCommands(ScenarioPlayer& player);
