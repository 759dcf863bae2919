// The world's riding set-up: the trigger beside the player car's driver's door, and the
// character's armed rider.
#include <gtest/gtest.h>

#include "game/player/riding/xqVehicleAssistant.h"
#include "game/player/riding/xqVehicleEntryTrigger.h"
#include "game/player/riding/xqVehicleRider.h"
#include "game/player/riding/xqVehicleRiderShooter.h"
#include "platform/packages/thirdperson/Combat.h"
#include "tests/support/WorldFixture.h"

namespace {
using namespace com::kestrun::games;

using RidingSceneTest = FreeRideTest;

// Plays boarding and leaving the player's car in the running world and checks what trigger, rider
// and weapons hold at each stage. Board seats the character, and a press of Q followed by 2.5 s of
// game time takes it out again. The first test follows the link from door trigger to rider that a
// second boarding relies on; the second follows the armed rider's weapons and input locks through
// one ride.
TEST_F(RidingSceneTest, TheDriversDoorTriggerChoosesTheDriversSeatForACharacterBackOnFoot) {
  auto* trigger = Car()->GetComponentInChildren<xqVehicleEntryTrigger>();
  ASSERT_NE(trigger, nullptr);
  EXPECT_TRUE(trigger->IsAvailable());
  auto* assistant = Car()->GetComponent<xqVehicleAssistant>();
  // Compares addresses, so the trigger must point at the assistant's own entry; an equal copy
  // would fail.
  EXPECT_EQ(trigger->vehicleEntry(), &assistant->entryList.front());

  // Out of the car, the character stands in the trigger facing the door.
  Board();
  InputState& keys = engine->Subsystem<InputState>();
  keys.SetKey(KeyCode::Q, true);
  // The key stays down for two frames so that the press is seen before it is released.
  Frames(2);
  keys.SetKey(KeyCode::Q, false);
  Seconds(2.5);
  auto* rider = hub->tpsPlayer->GetComponent<xqVehicleRider>();
  ASSERT_EQ(rider->VehicleRiderState(), VehicleRidingState::None);
  // Standing in the trigger has linked both sides: the trigger knows the character, and the rider
  // knows the vehicle, entry and seat.
  EXPECT_EQ(trigger->riderObject.get(), hub->tpsPlayer.get());
  EXPECT_EQ(rider->vehicleAssistant.get(), assistant);
  EXPECT_EQ(rider->vehicleEntry(), &assistant->entryList.front());
  EXPECT_EQ(rider->seatIndex, 0);
  // And boards again through that choice.
  Board();
  EXPECT_EQ(rider->VehicleRiderState(), VehicleRidingState::Riding);
}

TEST_F(RidingSceneTest, TheCharacterBoardsAndLeavesWithTheShootersRider) {
  auto* rider = hub->tpsPlayer->GetComponent<xqVehicleRiderShooter>();
  ASSERT_NE(rider, nullptr);
  ASSERT_TRUE(rider->IsAvailable());
  ShooterManager* shooter = rider->shooterManager.get();
  ASSERT_NE(shooter, nullptr);
  ASSERT_NE(rider->drawHideShooterWeapons.get(), nullptr);
  ASSERT_NE(rider->throwManager.get(), nullptr);
  GameObject* grenades = &rider->throwManager->gameObject();
  EXPECT_TRUE(grenades->activeSelf());
  // With this off, boarding leaves the shooter input unlocked, as checked below once the character
  // is seated.
  EXPECT_FALSE(rider->lockShooterWeaponsOnBoard);

  Board();
  ASSERT_EQ(rider->VehicleRiderState(), VehicleRidingState::Riding);
  EXPECT_TRUE(GamePlayManager::isCarOn);
  EXPECT_TRUE(grenades->activeSelf());
  EXPECT_FALSE(rider->shooterMeleeInput->lockShooterInput);
  // The rifle, drawn while seated, takes the riding hands the character's weapon data knows.
  shooter->rWeapon->gameObject().SetActive(true);
  // Gives the shooter time to notice the rifle and choose its hand state. A state name missing
  // from the weapon data would show up in the log.
  Frames(2);
  EXPECT_EQ(shooter->CurrentHandAdjustmentState(), "CarRiding");
  EXPECT_FALSE(Logged("Unknown hand adjustment state"));

  InputState& keys = engine->Subsystem<InputState>();
  keys.SetKey(KeyCode::Q, true);
  Frames(2);
  keys.SetKey(KeyCode::Q, false);
  Seconds(2.5);
  EXPECT_EQ(rider->VehicleRiderState(), VehicleRidingState::None);
  EXPECT_FALSE(GamePlayManager::isCarOn);
  EXPECT_TRUE(Logged("Exit Active 2"));
  EXPECT_TRUE(grenades->activeSelf());
  // Leaving must undo the ride: hands back to Default and melee input unlocked, or the character
  // would be on foot with riding settings.
  EXPECT_EQ(shooter->CurrentHandAdjustmentState(), "Default");
  EXPECT_FALSE(rider->meleeCombatInput->lockMeleeInput);
}

}  // namespace
