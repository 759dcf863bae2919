#pragma once
// Scenario lines that drive the player's car: `drive THROTTLE STEER [BRAKE] [HANDBRAKE]`,
// `drive to NAME|X Z [KMH]`, `place NAME`, and `expect speed above|below KMH` and
// `expect height above|below METRES` (other `expect` forms pass through unchanged).
class ScenarioPlayer;

void AddDrivingCommands(ScenarioPlayer& player);
