/*
 * Pulses a menu item's x and y scale around its resting size and, on a click, loads the game,
 * quits or writes a log line.
 */
#include "game/arcade/solitaire/MenuScripts.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

void menuScript::Start() { restScale_ = transform().localScale(); }

void menuScript::Update() {
  if (over_) pulsing_ = true;
  if (!pulsing_) return;
  // The clock wraps at 2 pi, which is four whole waves of sin(4t), so the wrap causes no jump.
  t_ = std::fmod(t_ + Time::deltaTime(), 2 * std::numbers::pi_v<float>);
  float offset = kPulse * std::sin(kPulseSpeed * t_);
  // Once the pointer has left, the pulse ends only near the resting size, so the scale does not
  // snap.
  if (!over_ && std::fabs(offset) <= kRestTolerance) {
    pulsing_ = false;
    t_ = 0;
    transform().SetLocalScale(restScale_);
    return;
  }
  transform().SetLocalScale({restScale_.x + offset, restScale_.y + offset, restScale_.z});
}

void playScript::OnMouseUpAsButton() {
  Debug::Log("Starting Game...");
  SceneManager::LoadScene("game");
}

void exitScript::OnMouseUpAsButton() {
  Debug::Log("Shutting down Application");
  Application::Quit();
}

void optionScript::OnMouseUpAsButton() { Debug::Log("Starting up Options Dialog"); }
