#pragma once
#include <memory>
#include <string>

#include "platform/engine/AsyncOperation.h"

struct Scene {
  std::string name;
  int buildIndex = -1;
  int handle = 0;
  bool IsValid() const { return handle != 0; }
};

// Loads happen at the end of the frame in which they are asked for; the code after the
// call still runs. A name or index not in the build table is logged and ignored.
class SceneManager {
 public:
  static void LoadScene(int buildIndex);
  static void LoadScene(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static Scene GetActiveScene();
};
