#pragma once
// Scenario lines that touch the screen as a player's finger would: `touch NAME`,
// `touch X Y`, `press NAME`, `release NAME`, `swipe [NAME] up|down|left|right [PIXELS]`
// and `drag NAME TARGET` (documented in scenarios/README.md).
class ScenarioPlayer;

void AddPointerCommands(ScenarioPlayer& player);
