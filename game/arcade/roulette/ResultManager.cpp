/*
 * Collects the bet spaces as they register, then pays them all out when a result arrives.
 * SetResult adds up the wins, updates the balance, shows the result and only then clears the
 * stake. Its static entry points work through Instance, so a space that registers before Awake has
 * set it is not recorded.
 */
#include "game/arcade/roulette/ResultManager.h"

#include <sstream>

#include "game/arcade/roulette/BalanceManager.h"
#include "game/arcade/roulette/SceneRoulette.h"
#include "game/arcade/roulette/WinSequence.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/packages/roulette/ChipManager.h"

namespace {
// An object by its path from a root ("/root/child/..."), active or not.
GameObject* FindByPath(const std::string& path) {
  // Empty parts are dropped, so the leading slash does no harm: "/a/b" gives the names a and b.
  std::istringstream parts(path);
  std::string part;
  std::vector<std::string> names;
  while (std::getline(parts, part, '/'))
    if (!part.empty()) names.push_back(part);
  if (names.empty()) return nullptr;
  for (GameObject* go : Engine::Current().Objects()) {
    // Only parentless objects can start the path. If several roots share the first name, each is
    // tried until one holds the rest of the path.
    if (go->transform().parent() || go->name() != names[0]) continue;
    Transform* t = &go->transform();
    for (size_t i = 1; t && i < names.size(); ++i) t = t->Find(names[i]);
    if (t) return &t->gameObject();
  }
  return nullptr;
}
}  // namespace

void ResultManager::RegisterBetSpace(BetSpace& space) {
  if (ResultManager* m = Instance.get()) m->betSpaces.push_back(&space);
}

void ResultManager::SetResult(int result) {
  ResultManager* m = Instance.get();
  if (!m) return;
  // Both -1 and 37 pass, as both are shown as double zero.
  if (result < -1 || result > 37) {
    Debug::LogError("A result outside the wheel: " + std::to_string(result));
    return;
  }
  float win = 0;
  for (auto& space : m->betSpaces)
    if (BetSpace* s = space.get()) win += s->ResolveBet(result);
  BalanceManager::ChangeBalance(win);
  if (WinSequence* w = m->winSequience.get()) w->ShowResult(result, win);
  // The stake is cleared after ShowResult, which reads it to decide whether to show the win panel.
  // The texts are then refreshed again so that they show a bet of 0.
  totalBet = 0;
  SceneRoulette::UpdateLocalPlayerText();
  ChipManager::EnableAll(true);
}

void ResultManager::ClearResult(int n) {
  if (GameObject* high = FindByPath(kHighlightPath + std::to_string(n))) high->SetActive(false);
}
