#pragma once
// An object template: a name and the code that fills a fresh object, as a designer's
// prefab would. Instantiate runs it on a new object.
#include <functional>
#include <string>

class GameObject;

struct Prefab {
  std::string name;
  std::function<void(GameObject&)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};
