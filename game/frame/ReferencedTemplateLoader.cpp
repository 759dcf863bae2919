/*
 * Loads the template chosen by index in the background and creates it in the scene on success,
 * while a second component hands out a single reference to whoever asks. Loaded references are
 * held until the loader is destroyed.
 */
#include "game/frame/ReferencedTemplateLoader.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/StaticState.h"

namespace {
// Limits the missing-holder error to one entry; it is reset together with the instance, so the
// error can be reported again afterwards.
bool missingHolderLogged = false;
const bool registered = StaticState::Register([] {
  AssetRefTemplates::instance = nullptr;
  missingHolderLogged = false;
});
}  // namespace

void ReferencedTemplateLoader::LoadSelectedTemplateAsync() {
  const int count = static_cast<int>(templateReferences.size());
  // Checked as signed numbers, because -1 cast to size_t would become a huge index. An empty list
  // rejects even the default index 0.
  if (selectedTemplateIndex < 0 || selectedTemplateIndex >= count) {
    Debug::LogError("Template index " + std::to_string(selectedTemplateIndex) + " is out of range (" +
                    std::to_string(count) + " templates).");
    return;
  }
  AssetReference& reference = templateReferences[static_cast<size_t>(selectedTemplateIndex)];
  // A load that ends after this loader is gone creates nothing.
  reference.LoadAssetAsync()->OnLoaded([self = Ref<ReferencedTemplateLoader>(this)](AssetLoadOperation& op) {
    if (!self) return;
    if (op.status() == AssetLoadStatus::Succeeded)
      Object::Instantiate(op.result());
    else
      Debug::LogError("Failed to load template: " + op.error());
  });
}

void ReferencedTemplateLoader::SelectTemplate(int index) {
  selectedTemplateIndex = index;
  LoadSelectedTemplateAsync();
}

void ReferencedTemplateLoader::OnDestroy() {
  // Covers the whole list, not just the current choice, since SelectTemplate may have loaded
  // several.
  for (AssetReference& reference : templateReferences) reference.ReleaseAsset();
}

AssetReference AssetRefTemplates::GetReferenceOfAsset() {
  if (AssetRefTemplates* holder = instance.get()) return holder->Endless;
  if (!missingHolderLogged) {
    missingHolderLogged = true;
    Debug::LogError("AssetRefTemplates has no instance: no template reference to give.");
  }
  return {};
}
