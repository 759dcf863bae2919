#pragma once
// The icon an object shows on the mini-map while the component is enabled.
#include "platform/engine/Component.h"

class MiniMapMarker : public Behaviour {};
