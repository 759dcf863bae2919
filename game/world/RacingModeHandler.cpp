/*
 * Lights the first race checkpoint and draws each checkpoint's beacon. Every frame the beacon
 * finds its racer if it has none, measures the distance and moves its top and line to match.
 */
#include "game/world/RacingModeHandler.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/engine/StaticState.h"
#include "platform/media/LineRenderer.h"
#include "platform/packages/racingkit/RaceManager.h"
#include "platform/ui/Ui.h"

namespace {
const bool registered = StaticState::Register([] { RacingModeHandler::instance.reset(); });
}  // namespace

void RacingModeHandler::Awake() {
  if (!instance) instance = this;
}

void RacingModeHandler::Start() {
  // Emptiness is tested first because front() on an empty vector is undefined.
  if (racingCheckpoints.empty() || !racingCheckpoints.front()) {
    Debug::LogError("RacingModeHandler: no first race checkpoint to light");
    return;
  }
  racingCheckpoints.front()->SetActive(true);
}

void RacingModeCheckPoint::Start() {
  raceManager = Object::FindObjectOfType<RaceManager>();
  if (LineRenderer* l = line.get()) l->SetPositionCount(2);
  // The beacon starts at full height until a distance within range is measured.
  height = max;
}

void RacingModeCheckPoint::Update() {
  LineRenderer* l = line.get();
  if (l && pos1) l->SetPosition(0, pos1->transform().position());
  if (!target) {
    // A beacon shown before its race finds the race once it runs.
    if (!raceManager) raceManager = Object::FindObjectOfType<RaceManager>();
    if (RaceManager* race = raceManager.get())
      target = race->temporaryPlayerObject();
  }
  GameObject* racer = target.get();
  if (!racer) return;
  float d = Vector3::Distance(transform().position(), racer->transform().position());
  if (Text* label = distanceDisplay.get()) label->text = Format::Whole(d) + "M";
  // Height is a tenth of the distance, and values outside the range are ignored, not clamped. With
  // min 1 and max 10, a distance of 50 gives 5, while 200 keeps the last height.
  if (min < d / 10 && d / 10 < max) height = d / 10;
  if (GameObject* top = pos2.get()) {
    top->transform().SetLocalPosition({0, height, 0});
    if (l) l->SetPosition(1, top->transform().position());
  }
}
