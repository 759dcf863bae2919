// The character package on a flat floor: locomotion from named inputs, locks, damage,
// ragdoll and the camera's states.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/packages/thirdperson/Combat.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

namespace {
class CharacterTest : public EngineTest {
 protected:
  // The floor's top is at y = 0 and the capsule's bottom is at the character's origin, so a
  // standing character has y near 0. Freezing the rotation stops contacts from tipping the capsule
  // over.
  void SetUp() override {
    Boot([this] {
      GameObject* floor = GameObject::Create("Floor");
      floor->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
      floor->transform().SetPosition({0, -0.5f, 0});
      character = GameObject::Create("Character");
      character->SetLayer(8);
      auto* body = character->AddComponent<Rigidbody>();
      body->SetMass(70);
      body->SetConstraints(RigidbodyConstraints::FreezeRotation);
      auto* capsule = character->AddComponent<CapsuleCollider>();
      capsule->SetCenter({0, 0.9f, 0});
      capsule->SetHeight(1.8f);
      capsule->SetRadius(0.3f);
      controller = character->AddComponent<BasicThirdPersonController>();
      input = character->AddComponent<ThirdPersonInput>();
      ragdoll = character->AddComponent<Ragdoll>();
    });
    // Half a second lets the body settle, so tests begin with the character grounded and at rest.
    Seconds(0.5);
  }
  // A key stays down until it is set to false, so tests that leave W pressed keep walking through
  // their later steps.
  InputState& Keys() { return engine->Subsystem<InputState>(); }
  float Z() const { return character->transform().position().z; }

  GameObject* character = nullptr;
  BasicThirdPersonController* controller = nullptr;
  ThirdPersonInput* input = nullptr;
  Ragdoll* ragdoll = nullptr;
};

TEST_F(CharacterTest, RunsWalksAndSprintsAtTheirSpeeds) {
  EXPECT_TRUE(controller->isGrounded);
  Keys().SetKey(KeyCode::W, true);
  // The first second is for getting up to speed. The distance covered in the next one then equals
  // the speed in units per second.
  Seconds(1);
  float start = Z();
  Seconds(1);
  EXPECT_NEAR(Z() - start, controller->freeSpeed.runningSpeed, 0.3f);
  // W is still down, so Shift turns the run into a sprint. Again the speed gets time to build up
  // before it is measured.
  Keys().SetKey(KeyCode::LeftShift, true);
  Seconds(0.5);
  start = Z();
  Seconds(1);
  EXPECT_NEAR(Z() - start, controller->freeSpeed.sprintSpeed, 0.4f);
  EXPECT_LT(controller->currentStamina, controller->maxStamina);
}

TEST_F(CharacterTest, JumpsAndFallsBackToTheGround) {
  Keys().SetKey(KeyCode::Space, true);
  Frames(2);
  // The key is released after two frames, so it cannot start another jump on landing and the
  // character can be found on the ground at the end.
  Keys().SetKey(KeyCode::Space, false);
  Seconds(0.3);
  EXPECT_FALSE(controller->isGrounded);
  EXPECT_GT(character->transform().position().y, 1);
  Seconds(2);
  EXPECT_TRUE(controller->isGrounded);
  EXPECT_NEAR(character->transform().position().y, 0, 0.1f);
}

TEST_F(CharacterTest, FallsFromAHeight) {
  // Moved through the body, so physics takes the new place over. A free fall of 10 units takes
  // about 1.4 seconds at 9.8 units per second squared, well inside the three allowed below.
  character->GetComponent<Rigidbody>()->SetPosition({0, 10, 0});
  Seconds(0.3);
  EXPECT_FALSE(controller->isGrounded);
  Seconds(3);
  EXPECT_TRUE(controller->isGrounded);
}

TEST_F(CharacterTest, LocksStopMovementAndBasicInput) {
  input->SetLockMoveInput(true);
  Keys().SetKey(KeyCode::W, true);
  Seconds(1);
  EXPECT_NEAR(Z(), 0, 0.05f);
  // W has been down since before, so movement resumes without a new key press.
  input->SetLockMoveInput(false);
  input->SetLockBasicInput(true);
  Keys().SetKey(KeyCode::Space, true);
  Seconds(0.3);
  EXPECT_FALSE(controller->isJumping);
  // The basic lock stops the jump but leaves walking alone, so the character must still have moved
  // forward.
  EXPECT_GT(Z(), 0.5f);
  input->SetLockAllInput(true);
  // The character was walking when the lock came on, so it gets half a second to come to rest
  // before its place is noted.
  Seconds(0.5);
  float stopped = Z();
  Seconds(1);
  EXPECT_NEAR(Z(), stopped, 0.05f);
}

TEST_F(CharacterTest, VirtualButtonsFeedTheMobileNames) {
  MobileInputs::Current().SetAxis("Vertical", 1);
  Seconds(1);
  EXPECT_GT(Z(), 1);
  // The axis is put back to 0 before the tap, so the jump starts without a forward input.
  MobileInputs::Current().SetAxis("Vertical", 0);
  MobileInputs::Current().Tap("Jump");
  Seconds(0.2);
  EXPECT_TRUE(controller->isJumping);
  // A name that is not known reads as not pressed and is logged, so a misspelt input shows up in
  // the log without stopping the character.
  GenericInput unknown{"NoSuchKey", "", ""};
  EXPECT_FALSE(unknown.GetButton());
  EXPECT_TRUE(Logged("Unknown input name \"NoSuchKey\""));
}

TEST_F(CharacterTest, DamageToDeathSwitchesTheRagdollOn) {
  Damage hit;
  // Three hits of 40 take 100 to 60, to 20, and then to 0 and not -20. The ragdoll must stay off
  // after the first hit and be on after the last.
  hit.damageValue = 40;
  EXPECT_TRUE(ApplyDamage(character, hit));
  EXPECT_FLOAT_EQ(controller->currentHealth, 60);
  EXPECT_FALSE(ragdoll->isActive());
  ApplyDamage(character, hit);
  ApplyDamage(character, hit);
  EXPECT_TRUE(controller->isDead());
  EXPECT_FLOAT_EQ(controller->currentHealth, 0);
  EXPECT_TRUE(ragdoll->isActive());
  // The return value tells whether something took the damage: an object without a health component
  // gives false, and so does null.
  EXPECT_FALSE(ApplyDamage(GameObject::Create("Stone"), hit));
  EXPECT_FALSE(ApplyDamage(nullptr, hit));
}

TEST_F(CharacterTest, ARecordCanAskForTheRagdollAlone) {
  Damage push;
  // A damage of 1 cannot kill, so the flag below must be what switches the ragdoll on.
  push.damageValue = 1;
  push.activeRagdoll = true;
  ApplyDamage(character, push);
  EXPECT_FALSE(controller->isDead());
  EXPECT_TRUE(ragdoll->isActive());
}

TEST_F(CharacterTest, TheCameraChangesStatesByNameAndKeepsAnUnknownOne) {
  GameObject* cam = GameObject::Create("Cam");
  auto* camera = cam->AddComponent<ThirdPersonCamera>();
  camera->target = character;
  camera->CameraStateList.push_back(CameraState{"Aiming", 1.0f, 1.5f, 0.5f, 50});
  Frames(1);
  EXPECT_NEAR((cam->transform().position() - character->transform().position()).magnitude(), 2.5f, 0.6f);
  // With false there is no blending, so the new distance can be read at once. The reset further
  // down does blend, which is why it gets two seconds and a tolerance.
  camera->ChangeState("Aiming", false);
  EXPECT_FLOAT_EQ(camera->currentState().defaultDistance, 1.0f);
  camera->ChangeState("Nowhere", false);
  // An unknown name is logged and the camera stays in its last valid state.
  EXPECT_EQ(camera->currentStateName, "Aiming");
  EXPECT_TRUE(Logged("Camera state \"Nowhere\" does not exist"));
  camera->ResetState();
  Seconds(2);
  EXPECT_NEAR(camera->currentState().defaultDistance, 2.5f, 0.01f);
}

TEST_F(CharacterTest, AMeleeHitBoxStrikesOncePerAttack) {
  GameObject* target = GameObject::Create("Dummy");
  // The dummy fills z from 0.5 to 1.5. The hit box starts around z = 3, clear of it, and is moved
  // in only after the attack has opened it.
  target->transform().SetPosition({0, 1, 1});
  target->AddComponent<BoxCollider>()->SetSize({1, 2, 1});
  auto* health = target->AddComponent<HealthController>();
  // A second collider of the same character, in the box too: still one strike.
  GameObject* arm = GameObject::Create("Arm", &target->transform());
  arm->AddComponent<BoxCollider>()->SetSize({0.6f, 0.6f, 0.6f});
  GameObject* box = GameObject::Create("hitBox");
  box->transform().SetParent(&character->transform());
  box->transform().SetLocalPosition({0, 1, 3});
  auto* trigger = box->AddComponent<BoxCollider>();
  trigger->SetIsTrigger(true);
  trigger->SetSize({0.5f, 0.5f, 0.5f});
  auto* hits = box->AddComponent<HitBox>();
  auto* melee = character->AddComponent<MeleeManager>();
  melee->hitBox = hits;
  melee->Attack();
  box->transform().SetLocalPosition({0, 1, 1});
  Seconds(0.2);
  // One strike of 10, though two colliders of the dummy lie in the box: hits are counted per
  // character, not per collider.
  EXPECT_FLOAT_EQ(health->currentHealth, 90);
  Seconds(1);
  EXPECT_FALSE(hits->isOpen());
  // The box has closed but still overlaps the dummy, so standing in a closed box costs nothing.
  EXPECT_FLOAT_EQ(health->currentHealth, 90);
  // The next attack strikes what already stands in the box.
  melee->Attack();
  Seconds(0.2);
  // The box has not moved since the last attack, so nothing newly enters it. The drop from 90 to
  // 80 shows that an attack also forgets whom the previous one struck.
  EXPECT_FLOAT_EQ(health->currentHealth, 80);
}
}  // namespace

namespace {
TEST_F(CharacterTest, AShotHitsWhatTheRayMeetsAndEmptiesTheClip) {
  GameObject* target = GameObject::Create("Dummy");
  target->transform().SetPosition({0, 1.5f, 5});
  target->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
  auto* health = target->AddComponent<HealthController>();
  GameObject* rifle = GameObject::Create("rifle", &character->transform());
  auto* weapon = rifle->AddComponent<ShooterWeapon>();
  // One round, so the second shot must find the clip empty and return false.
  weapon->ammo = 1;
  std::string heard;
  weapon->onHit.AddListener([&heard](Collider& c, Vector3) { heard = c.gameObject().name(); });
  // The ray starts inside the character's own capsule at a height of 1.5. The shooter is passed
  // along, and the listener hearing the dummy shows that the shot did not land on the character
  // itself.
  EXPECT_TRUE(weapon->Shoot({0, 1.5f, 0}, {0, 0, 1}, character));
  EXPECT_EQ(heard, "Dummy");
  EXPECT_FLOAT_EQ(health->currentHealth, 100 - weapon->damage);
  EXPECT_FALSE(weapon->Shoot({0, 1.5f, 0}, {0, 0, 1}, character));
  weapon->Reload();
  EXPECT_EQ(weapon->ammo, weapon->clipSize);
}
}  // namespace
