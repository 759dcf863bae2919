/*
 * Scales each upward step by frame time, so the climb does not depend on frame rate.
 */
#include "game/arcade/solitaire/RisingText.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void RisingText::Start() { Object::Destroy(&gameObject(), kLife); }

void RisingText::Update() { transform().Translate({0, kSpeed * Time::deltaTime(), 0}); }
