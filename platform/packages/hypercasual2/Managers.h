#pragma once
// The second hyper-casual template's managers as the crash racer calls them: score, coins,
// sounds and the selectable car models. Each keeps its values under the template's own keys.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Material.h"

struct Mesh;

namespace hypercasual2 {

class ScoreManager : public Behaviour {
 public:
  static inline Ref<ScoreManager> Instance;
  static constexpr const char* kBestScoreKey = "HC2_BestScore";

  Event<int> ScoreUpdated;

  void Awake() override;
  void OnDestroy() override;

  int Score() const { return score_; }
  int HighScore() const;
  bool HasNewHighScore() const { return newHighScore_; }
  void Reset();
  void AddScore(int amount);

 private:
  int score_ = 0;
  bool newHighScore_ = false;
};

// Its object is also where idle coin pickups wait.
class CoinManager : public Behaviour {
 public:
  static inline Ref<CoinManager> Instance;
  static constexpr const char* kCoinsKey = "HC2_Coins";

  void Awake() override;
  void OnDestroy() override;

  int Coins() const;
  void AddCoins(int amount);
};

class SoundManager : public Behaviour {
 public:
  static inline Ref<SoundManager> Instance;
  static constexpr const char* kSoundOffKey = "HC2_SoundOff";
  static constexpr const char* kMusicOffKey = "HC2_MusicOff";

  Ref<AudioSource> musicSource, effectSource;
  AudioClip background, gameOver, coin, button;

  void Awake() override;
  void OnDestroy() override;

  void PlayMusic(const AudioClip& clip);
  void StopMusic();
  void PlaySound(const AudioClip& clip);
  bool IsSoundOff() const;
  bool IsMusicOff() const;
  void ToggleSound();
  void ToggleMusic();
};

struct CarModel {
  std::string name;
  std::shared_ptr<const Mesh> mesh;
  Material* material = nullptr;
};

class CharacterManager : public Behaviour {
 public:
  static inline Ref<CharacterManager> Instance;
  static constexpr const char* kSelectedKey = "HC2_SelectedCar";

  std::vector<CarModel> models;

  void Awake() override;
  void OnDestroy() override;

  int CurrentIndex() const;
  void Select(int index);
  // The chosen model, or null when there is none.
  const CarModel* Selected() const;
};

}  // namespace hypercasual2
