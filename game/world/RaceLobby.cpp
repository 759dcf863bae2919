/*
 * Stages the wait for a race and labels the opponents. Enabling a slot starts two independent
 * coroutines, one revealing the opponent after a random delay and one showing the start button,
 * while Update runs the clock. Name tags draw from a static pool that the first tag fills, and
 * they turn with the camera each frame.
 */
#include "game/world/RaceLobby.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/StaticState.h"
#include "platform/media/Camera.h"
#include "platform/media/TextMesh.h"
#include "platform/ui/Ui.h"

namespace {
// The three are reset together: an empty pool with namesLoaded still true would not be filled
// again.
const bool registered = StaticState::Register([] {
  OpponentNameDisplay::availableNames.clear();
  OpponentNameDisplay::usedNames.clear();
  OpponentNameDisplay::namesLoaded = false;
});

void SetActive(const Ref<Text>& label, bool active) {
  if (Text* t = label.get()) t->gameObject().SetActive(active);
}
}  // namespace

// ---------------------------------------------------------------- lobby slot

void FakeWaitingImage::OnEnable() {
  // Must be set before Found starts, which waits this long. The upper bound equals the start
  // button's delay.
  delay = Random::Range(1.0f, 10.0f);
  if (Image* image = sprite.get()) image->sprite = loading;
  ShowNames(false);
  StartCoroutine(Found());
  StartCoroutine(StartButtonLater());
}

void FakeWaitingImage::ShowNames(bool show) {
  SetActive(playerName, show);
  SetActive(vehicleName, show);
}

Routine FakeWaitingImage::Found() {
  co_await WaitForSeconds{delay};
  if (Image* image = sprite.get()) {
    // The spinner's animator is stopped first so that it cannot go on turning the image; the
    // rotation is then reset to show the tick upright.
    if (auto* spinner = image->GetComponent<Animator>()) spinner->SetEnabled(false);
    image->transform().SetLocalRotation(Quaternion::identity());
    image->sprite = tick;
  }
  ShowNames(true);
}

Routine FakeWaitingImage::StartButtonLater() {
  co_await WaitForSeconds{kStartButtonAfter};
  if (GameObject* button = startBtn.get()) button->SetActive(true);
}

void FakeWaitingImage::Update() {
  if (TimerOn) return;
  // The text is built before this frame's time is taken off: 9.25 left gives 9 seconds and 250
  // milliseconds. The final frame may take time below zero, so the label is then set to zeros
  // outright.
  seconds = Format::Whole(std::fmod(time, 60.0f));
  milliseconds = Format::Padded(std::fmod(time * 1000, 1000.0f), 2);
  time -= Time::deltaTime();
  if (Text* label = timeDisplayText.get()) label->text = "0" + seconds + ":" + milliseconds;
  if (time <= 0) {
    TimerOn = true;
    if (Text* label = timeDisplayText.get()) label->text = "00:00";
  }
}

// ---------------------------------------------------------------- name tags

void OpponentNameDisplay::LoadNames() {
  // Set before reading, so a missing text is reported once and not loaded again by every tag.
  namesLoaded = true;
  std::optional<std::string> text = Resources::LoadText("RacerNames");
  if (!text) {
    Debug::LogError("Names not found! Add 'RacerNames.txt' to the Resources folder.");
    return;
  }
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    // Text with Windows line endings leaves a carriage return, which would show up as part of the
    // name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Repeated names are dropped here, or two tags could get the same one.
    if (!line.empty() && std::find(availableNames.begin(), availableNames.end(), line) == availableNames.end())
      availableNames.push_back(line);
  }
}

void OpponentNameDisplay::Start() {
  if (!namesLoaded) LoadNames();
  if (availableNames.empty()) {
    Debug::LogWarning("No more unique names available!");
    return;
  }
  // The integer range leaves out its upper bound, so three names give 0, 1 or 2, each a valid
  // index.
  size_t pick = static_cast<size_t>(Random::Range(0, static_cast<int>(availableNames.size())));
  std::string name = availableNames[pick];
  if (TextMesh* label = nameText.get()) label->text = name;
  availableNames.erase(availableNames.begin() + static_cast<long>(pick));
  usedNames.push_back(name);
}

void OpponentNameDisplay::Update() {
  Camera* camera = Camera::main();
  if (!camera) return;
  Vector3 away = transform().position() - camera->transform().position();
  // Facing away from the camera makes the text read the right way round. At nearly zero distance
  // (0.001, squared 1e-6) there is no direction to look along, so the old rotation stays.
  if (away.sqrMagnitude() > 1e-6f) transform().SetRotation(Quaternion::LookRotation(away));
}
