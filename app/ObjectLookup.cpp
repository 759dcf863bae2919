#include "app/ObjectLookup.h"

#include <vector>

#include "platform/engine/Engine.h"

namespace {
std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
    parts.push_back(path.substr(start, slash - start));
  parts.push_back(path.substr(start));
  return parts;
}

// Whether the ancestors of `go`, nearest first, include the path's parents in order.
bool UnderPath(const GameObject& go, const std::vector<std::string>& parts) {
  size_t want = parts.size() - 1;  // the next parent to find, from the end
  for (const Transform* t = go.transform().parent(); t && want > 0; t = t->parent())
    if (t->gameObject().name() == parts[want - 1]) --want;
  return want == 0;
}
}  // namespace

GameObject* FindNamedObject(Engine& engine, const std::string& name, std::string& failure) {
  std::vector<std::string> parts = Split(name);
  bool any = false;
  std::vector<GameObject*> active;
  for (GameObject* go : engine.Objects()) {
    if (go->name() != parts.back() || !UnderPath(*go, parts)) continue;
    any = true;
    if (go->activeInHierarchy()) active.push_back(go);
  }
  if (!any) failure = "there is no object named '" + name + "'";
  else if (active.empty()) failure = "'" + name + "' is inactive";
  else if (active.size() > 1) failure = "'" + name + "' is ambiguous: " + std::to_string(active.size()) + " active objects";
  else return active.front();
  return nullptr;
}
