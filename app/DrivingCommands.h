#pragma once
// Scenario lines that drive the player's car: `drive THROTTLE STEER [BRAKE] [HANDBRAKE]`
// and `expect speed above|below KMH` (other `expect` forms pass through unchanged).
class ScenarioPlayer;

void AddDrivingCommands(ScenarioPlayer& player);
