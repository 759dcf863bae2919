#pragma once
// The start-up scene: asks once for the privacy terms, then runs the timed sequence that
// leads to the main menu.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class GameObject;

class Privacy_Policy : public Behaviour {
 public:
  Ref<GameObject> Privacy_Panel;
  Ref<GameObject> Loading_Panel;

  void Start() override;
  void Accept();
  void Url_Open(const std::string& url_call);
  Routine Load_Next_Scene();

 private:
  void ShowLoading();
};
