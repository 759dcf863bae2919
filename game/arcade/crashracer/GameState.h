/*
 * Phases of a run, which the game's other classes branch on.
 */
#pragma once

enum class GameState { Prepare, Playing, Paused, PreGameOver, GameOver };
