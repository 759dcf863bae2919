#pragma once
// A fresh engine per test on an in-memory store and the simulated clock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : engine(std::make_unique<Engine>()) {}

  // A scene whose contents `build` places; returns its build index.
  int AddScene(const std::string& name, std::function<void()> build = [] {}) {
    engine->AddScene(name, std::move(build));
    return static_cast<int>(engine->sceneTable().size()) - 1;
  }
  // Starts the engine in a scene of its own, built by `build`.
  void Boot(std::function<void()> build = [] {}) {
    engine->LoadSceneNow(AddScene("Test", std::move(build)));
  }
  void Frames(int n = 1, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) engine->Frame(dt);
  }
  void Seconds(double s) { engine->Advance(s, 60); }
  double Now() const { return engine->clock().unscaledTime; }
  bool Logged(const std::string& text) const { return engine->log().Contains(text); }
  // The first object of the running engine with this name, active or not.
  static GameObject* Named(const std::string& name) {
    for (GameObject* go : Engine::Current().Objects())
      if (go->name() == name) return go;
    return nullptr;
  }
  static bool ActiveNamed(const std::string& name) {
    GameObject* go = Named(name);
    return go && go->activeInHierarchy();
  }

  std::unique_ptr<Engine> engine;
};

// A new object at a world position, tagged as asked.
inline GameObject* At(const std::string& name, Vector3 position, const std::string& tag = "Untagged") {
  GameObject* go = GameObject::Create(name);
  go->SetTag(tag);
  go->transform().SetPosition(position);
  return go;
}

// Records the order of engine callbacks across components.
struct CallRecord {
  std::vector<std::string> calls;
  void Add(const std::string& s) { calls.push_back(s); }
  bool Has(const std::string& s) const;
  int IndexOf(const std::string& s) const;
  int Count(const std::string& s) const;
};

inline bool CallRecord::Has(const std::string& s) const { return IndexOf(s) >= 0; }
inline int CallRecord::IndexOf(const std::string& s) const {
  for (size_t i = 0; i < calls.size(); ++i)
    if (calls[i] == s) return static_cast<int>(i);
  return -1;
}
inline int CallRecord::Count(const std::string& s) const {
  int n = 0;
  for (auto& c : calls) n += c == s;
  return n;
}

// A component that writes every callback it gets, tagged with its label.
class Recorder : public Behaviour {
 public:
  Recorder(CallRecord& record, std::string label) : record_(record), label_(std::move(label)) {}
  void Awake() override { record_.Add(label_ + ".Awake"); }
  void OnEnable() override { record_.Add(label_ + ".OnEnable"); }
  void Start() override { record_.Add(label_ + ".Start"); }
  void Update() override { record_.Add(label_ + ".Update"); }
  void FixedUpdate() override { record_.Add(label_ + ".FixedUpdate"); }
  void LateUpdate() override { record_.Add(label_ + ".LateUpdate"); }
  void OnDisable() override { record_.Add(label_ + ".OnDisable"); }
  void OnDestroy() override { record_.Add(label_ + ".OnDestroy"); }

 private:
  CallRecord& record_;
  std::string label_;
};
