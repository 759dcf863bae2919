/*
 * Plays a passenger's part at a stop and then gives the car back to the player. Picked and Drop
 * each start a coroutine that ends the walk, holds a pose and finally removes the passenger's
 * whole group. The routines share the manager's PassngerPicking flag with the car, which ignores
 * its button while the flag is set. The last drop ends the level instead of releasing the car.
 */
#include "game/arcade/pickup/Passenger_Handler.h"

#include "game/arcade/pickup/Manger_Pickemup.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/media/AudioSource.h"
#include "platform/packages/waypoints/PathMover.h"

namespace {
Manger_Pickemup* Manager() { return Manger_Pickemup::Instance.get(); }

void PlaySound(Manger_Pickemup& m, size_t index) {
  if (index < m.Sounds.size())
    if (AudioSource* s = m.Sounds[index].get()) s->Play();
}

PathMover* CarMover(Manger_Pickemup& m) { return m.PlayerCar ? m.PlayerCar->GetComponent<PathMover>() : nullptr; }

void ShowDriveButton(Manger_Pickemup& m, bool on) {
  if (GameObject* button = m.MainPlayBtn.get()) button->SetActive(on);
}
}  // namespace

void Passenger_Handler::OnEnable() {
  move = GetComponent<PathMover>();
  // For the last passenger, enabling the object is itself the signal: the sound plays and the bar
  // fills before the walk is over.
  if (!LastDropBool) return;
  if (Manger_Pickemup* m = Manager()) {
    PlaySound(*m, 2);
    m->GP_Lvl_Progress(1);
  }
}

void Passenger_Handler::Pick_Passenger_Walk() {
  if (PathMover* mover = move.get()) mover->StartMove();
  if (Animator* a = Ani.get()) a->SetBool("Walk", true);
  Debug::Log("Pick_Passenger_Walk");
}

void Passenger_Handler::Picked() { StartCoroutine(pickedDelay()); }

void Passenger_Handler::Drop() {
  StartCoroutine(DropDelay());
  Debug::Log("Drop");
}

void Passenger_Handler::Arrive() {
  if (Animator* a = Ani.get()) a->SetBool("Walk", false);
  if (PathMover* mover = move.get()) mover->Pause();
}

// Swaps the walking figure for the standing one: the first child is hidden and the other animator
// starts.
void Passenger_Handler::StandStill() {
  if (Animator* a = stand.get()) a->SetEnabled(true);
  if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(false);
}

Routine Passenger_Handler::pickedDelay() {
  if (Manger_Pickemup* m = Manager()) PlaySound(*m, 1);
  Arrive();
  co_await WaitForSeconds{kStepSeconds};
  StandStill();
  co_await WaitForSeconds{kStepSeconds};
  // Two waits of 1 s have passed by now, so the manager is fetched again instead of keeping a
  // pointer across them.
  if (Manger_Pickemup* m = Manager()) {
    if (PathMover* car = CarMover(*m)) car->Resume();
    ShowDriveButton(*m, true);
    // Until this is cleared, the car's Update ignores the button, even with the button visible.
    m->PassngerPicking = false;
    if (!PopUp_Inst.empty()) m->Pop_Up(PopUp_Inst);
  }
  // The group goes with its figure.
  Destroy(&transform().root()->gameObject());
  gameObject().SetActive(false);
}

Routine Passenger_Handler::DropDelay() {
  Manger_Pickemup* m = Manager();
  // At a drop the text appears on arrival; at a pick-up it waits until the car is released.
  if (m && !PopUp_Inst.empty()) m->Pop_Up(PopUp_Inst);
  if (m && LastDropBool && m->Dollar_Particle) m->Dollar_Particle->SetActive(true);
  Arrive();
  co_await WaitForSeconds{kStepSeconds};
  StandStill();
  co_await WaitForSeconds{kStepSeconds};
  if ((m = Manager())) {
    m->PassngerPicking = false;
    if (LastDropBool) {
      Debug::Log("Level Complete");
      ShowDriveButton(*m, false);
      // Started on the manager, not on the passenger: this object's group is destroyed below, and
      // a coroutine it owned would end with it.
      m->StartCoroutine(m->Completed());
    } else {
      if (PathMover* car = CarMover(*m)) car->Resume();
      ShowDriveButton(*m, true);
    }
  }
  Destroy(&transform().root()->gameObject());
}
