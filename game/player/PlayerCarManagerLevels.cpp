// The player car's part in a level: the checkpoints it passes, and the level panels that
// animate in and out as it does.
#include "game/player/PlayerCarManager.h"
#include "game/world/GamePlayManager.h"
#include "platform/engine/Engine.h"
#include "platform/media/AudioSource.h"
#include "platform/media/ParticleSystem.h"
#include "platform/packages/panelanimation/PanelAnimation.h"
#include "platform/ui/Ui.h"

namespace {
void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* go = object.get()) go->SetActive(active);
}

// Does nothing when the object is unset. Without withRotation the object keeps the rotation it
// already had.
void PlacedAt(const Ref<GameObject>& object, const GameObject& at, bool withRotation) {
  if (GameObject* go = object.get()) {
    go->transform().SetPosition(at.transform().position());
    if (withRotation) go->transform().SetRotation(at.transform().rotation());
  }
}
}  // namespace

// The hub and its level must exist before this is called. The first checkpoint only starts the
// count. With a total of 3, the first pass makes the index 1, shows "0 / 3" and lights
// checkPoints[0]; the fourth makes it 4, shows "3 / 3" and ends the run.
void PlayerCarManager::PassCheckPoint(GameObject& checkpoint) {
  GamePlayManager& hub = *Hub();
  LevelHandler* handler = hub.level->GetComponent<LevelHandler>();
  if (!handler) Debug::LogError("The level " + hub.level->name() + " has no LevelHandler: its checkpoints count as none.");
  int total = handler ? static_cast<int>(handler->checkPoints.size()) : 0;

  if (AudioSource* sound = hub.CheckPoint_Sound.get()) sound->Play();
  checkPointIndex += 1;
  if (Text* t = hub.checkpointCollect.get()) t->text = std::to_string(checkPointIndex - 1) + " / " + std::to_string(total);
  if (hub.challangeName != "CheckPointChallange")
    if (ParticleSystem* burst = hitParticele.get()) burst->Play();
  if (checkPointIndex > 1 && hub.capturePanel) {
    hub.capturePanel->SetActive(true);
    PanelAnimation::IntroThenHide(hub.capturePanel.get());
  }
  hub.respawnPosition = &checkpoint;
  // Switched off so that it can't be counted twice; the hub still uses its place as the respawn
  // point.
  checkpoint.SetActive(false);
  if (checkPointIndex == total) SetActive(hub.checkPointParticles, false);
  // Also the way out for a level without a handler: the total is then 0 and the index at least 1,
  // so the handler below is never null.
  if (checkPointIndex > total) {
    SetActive(hub.checkPointPrefeb, false);
    SetActive(hub.checkPointParticles, false);
    return;
  }
  GameObject* next = handler->checkPoints[static_cast<size_t>(checkPointIndex - 1)].get();
  if (!next) return;
  PlacedAt(hub.checkPointPrefeb, *next, false);
  PlacedAt(hub.checkPointParticles, *next, true);
  next->SetActive(true);
}
