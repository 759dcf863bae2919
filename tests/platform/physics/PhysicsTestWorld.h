#pragma once
// Small worlds built in code for the physics tests, on the real Bullet world.
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

// Writes every trigger and collision callback it gets, tagged with its label.
class ContactRecorder : public Behaviour {
 public:
  ContactRecorder(CallRecord& record, std::string label) : record_(record), label_(std::move(label)) {}
  void FixedUpdate() override { record_.Add(label_ + ".FixedUpdate"); }
  void Update() override { record_.Add(label_ + ".Update"); }
  void OnTriggerEnter(Collider& other) override { record_.Add(label_ + ".TriggerEnter " + other.name()); }
  void OnTriggerStay(Collider& other) override { record_.Add(label_ + ".TriggerStay " + other.name()); }
  void OnTriggerExit(Collider& other) override { record_.Add(label_ + ".TriggerExit " + other.name()); }
  void OnCollisionEnter(const Collision& c) override {
    record_.Add(label_ + ".CollisionEnter " + c.gameObject().name());
    collisions.push_back(c);
  }
  void OnCollisionStay(const Collision& c) override { record_.Add(label_ + ".CollisionStay " + c.gameObject().name()); }
  void OnCollisionExit(const Collision& c) override { record_.Add(label_ + ".CollisionExit " + c.gameObject().name()); }

  std::vector<Collision> collisions;

 private:
  CallRecord& record_;
  std::string label_;
};

class PhysicsTest : public EngineTest {
 protected:
  static GameObject* Box(const std::string& name, Vector3 position, Vector3 size, bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return go;
  }
  // Ground: a wide slab whose top is at y = 0.
  static GameObject* Ground() { return Box("Ground", {0, -1, 0}, {200, 2, 200}); }

  static Rigidbody* Ball(const std::string& name, Vector3 position, float radius = 0.5f, float mass = 1) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    go->AddComponent<SphereCollider>()->SetRadius(radius);
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetMass(mass);
    return rb;
  }

  // Frames at 50 fps, so each frame is one physics step of the default 0.02 s.
  void Steps(int n) { Frames(n, 0.02); }
};
