#pragma once
// A deforming mesh (people, ragdolls): drawn like any renderer, switched on and off.
#include "platform/media/Renderer.h"

class SkinnedMeshRenderer : public Renderer {};
