/*
 * Fits a group's size and centre to the combined world bounds of its levels' renderers, skipping
 * references that no longer resolve.
 */
#include "platform/media/LODGroup.h"

#include <algorithm>

#include "platform/engine/Transform.h"

void LODGroup::RecalculateBounds() {
  bool any = false;
  Vector3 lo, hi;
  for (const LOD& lod : lods_)
    for (const Ref<Renderer>& ref : lod.renderers) {
      const Renderer* r = ref.get();
      if (!r) continue;
      Vector3 a = r->bounds.min(), b = r->bounds.max();
      if (!any) {
        lo = a;
        hi = b;
        any = true;
        continue;
      }
      lo = {std::min(lo.x, a.x), std::min(lo.y, a.y), std::min(lo.z, a.z)};
      hi = {std::max(hi.x, b.x), std::max(hi.y, b.y), std::max(hi.z, b.z)};
    }
  // With no renderer found, the earlier size and point stay.
  if (!any) return;
  Vector3 extent = hi - lo;
  // The longest edge counts: an extent of (2, 5, 3) gives 5.
  size = std::max({extent.x, extent.y, extent.z});
  localReferencePoint = transform().InverseTransformPoint((lo + hi) * 0.5f);
}
