/*
 * Combines the change marks of a segment and its handles into one answer.
 */
#include "game/frame/SplineSegment.h"

#include "platform/engine/GameObject.h"

bool SplineSegment::Changed() {
  Transform* marks[] = {&transform(), H1.Origin ? &H1.Origin->transform() : nullptr,
                        H2.Origin ? &H2.Origin->transform() : nullptr};
  bool changed = false;
  // No early exit: a mark left uncleared would report the same move again on the next call.
  for (Transform* t : marks)
    if (t) {
      changed = changed || t->hasChanged();
      t->SetHasChanged(false);
    }
  return changed;
}
