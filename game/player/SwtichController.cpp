/*
 * Sets one flag on the CarSettings instance and touches nothing else.
 */
#include "game/player/SwtichController.h"

#include "platform/packages/carphysics/CarSettings.h"

void SwtichController::Start() { CarSettings::Instance().mobileControllerEnabled = true; }
