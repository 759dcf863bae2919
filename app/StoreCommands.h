#pragma once
// Scenario lines that script the store's review flow, the share sheet and the local
// notifications, and check what was scheduled (see scenarios/README.md).
class ScenarioPlayer;

void AddStoreCommands(ScenarioPlayer& player);
