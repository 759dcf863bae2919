/*
 * Finds the object a scenario line means by testing objects against a name or path.
 * FindNamedObject collects the active objects for which AnswersTo holds and succeeds on exactly
 * one; PathOf supplies the names for its ambiguity message.
 */
#include "app/ObjectLookup.h"

#include <vector>

#include "platform/engine/Engine.h"

bool AnswersTo(const Transform& t, const std::string& path) {
  const std::string& name = t.gameObject().name();
  if (path == name) return true;
  // At least one character must stand before the "/", so for an object B the path "A/B" goes on
  // and "/B" is refused.
  if (path.size() <= name.size() + 1 || path.compare(path.size() - name.size(), name.size(), name) != 0 ||
      path[path.size() - name.size() - 1] != '/')
    return false;
  const Transform* parent = t.parent();
  // Cuts off "/" and the matched name and asks the parent about the rest: "A/B" leaves "A". A path
  // with more names than there are ancestors fails at the root.
  return parent && AnswersTo(*parent, path.substr(0, path.size() - name.size() - 1));
}

std::string PathOf(const GameObject& go) {
  const Transform* parent = go.transform().parent();
  return parent ? parent->gameObject().name() + "/" + go.name() : go.name();
}

GameObject* FindNamedObject(Engine& engine, const std::string& name, std::string& failure) {
  // Tells an absent object from one that exists but is inactive.
  bool any = false;
  std::vector<GameObject*> active;
  for (GameObject* go : engine.Objects()) {
    if (!AnswersTo(go->transform(), name)) continue;
    any = true;
    if (go->activeInHierarchy()) active.push_back(go);
  }
  if (active.size() == 1) return active.front();
  if (!any) {
    failure = "there is no object named '" + name + "'";
  } else if (active.empty()) {
    failure = "'" + name + "' is inactive";
  } else {
    std::string paths;
    for (GameObject* go : active) paths += (paths.empty() ? "" : ", ") + PathOf(*go);
    failure = "'" + name + "' is ambiguous: " + std::to_string(active.size()) + " active objects (" + paths +
              "); name the panel too, as in PANEL/NAME";
  }
  return nullptr;
}
