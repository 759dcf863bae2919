#pragma once
// The rewarded-video gate, placed in every scene whose screens offer rewarded videos.
namespace scenes {
// Adds the gate's object to the scene being built.
void AddRewardedVideoGate();
}  // namespace scenes
