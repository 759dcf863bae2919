#pragma once
// Object templates reached by reference: a loader that creates the chosen one in the scene
// once it has loaded in the background, and a holder of one reference others ask for.
#include <vector>

#include "platform/engine/AssetReference.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class ReferencedTemplateLoader : public Behaviour {
 public:
  std::vector<AssetReference> templateReferences;
  int selectedTemplateIndex = 0;

  void Start() override { LoadSelectedTemplateAsync(); }
  void OnDestroy() override;
  void LoadSelectedTemplateAsync();
  void SelectTemplate(int index);
};

class AssetRefTemplates : public Behaviour {
 public:
  AssetReference Endless;
  static inline Ref<AssetRefTemplates> instance;

  void Awake() override { instance = this; }
  // Empty (and logged the first time) while no holder is awake.
  static AssetReference GetReferenceOfAsset();
};
