#pragma once
// What the world pays besides the level rewards: the distance-reward track (coins, a rim,
// a spoiler or a car each time the total distance passes the next target), the coin burst
// of a payout, the street coins with their own cash counter, and the small wallet and
// distance displays.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/media/AudioSource.h"

class GamePlayManager;
class GameObject;
class Image;
class Text;

enum class RewardType { coins = 0, rim = 1, spoiler = 2, car = 3 };

struct RewardTypeWithIndex {
  RewardType rewardtype = RewardType::coins;
  // The coin amount, the part index or the car index.
  int playerprefIndex = 0;
};

class RewardHandlerOnDistance : public Behaviour {
 public:
  // Cars the showroom has; a rim or spoiler reward unlocks the part on all of them.
  static constexpr int kCarCount = 30;
  static constexpr float kUnlockAnimationSeconds = 10.5f;

  RewardHandlerOnDistance();

  Ref<GamePlayManager> gameManager;
  std::vector<float> targetDistance;
  std::vector<std::string> rewawdToBeClaimed;
  std::vector<std::string> rewardsAmount;
  std::vector<RewardTypeWithIndex> typeAndIndex;
  float target_running = 0;
  Ref<Image> rewardImage, reward_Image, cardImage;
  Ref<Text> rewardName, showrewardName, nameOnCard;
  Ref<Text> showTravel, showDistance;
  Ref<Image> distanceBar, travelBar;
  Ref<GameObject> animationObject;
  Ref<GameObject> rewardCard;

  void Start() override;
  void Update() override;

  void SetTarget();
  void ShowCarUnlockedAnimation();
  void OnClickRewardClaimed();
  void OnClaimed();

  // Kilometres driven: the stored total and the running drive.
  static float TotalKilometres();

 private:
  void ShowReward(size_t index);
  void EndUnlockAnimation();
  void ShowHubBars(bool show);
  bool ListsCover(size_t count);
  bool listsReported_ = false;
};

// Reward particles over the game: the particle camera on, the game's canvases and the
// garage camera off, the card's particles after a delay.
class RewardParticlesEnabled : public Behaviour {
 public:
  RewardParticlesEnabled();
  Ref<GameObject> particlesCamera, cardParticles, mainCanvas, garageCamera, carCanvas, tpsCanvas;
  float particlesDelay = 0;

  void OnEnable() override;
  void OnDisable() override;
  void ShowCardParticles();
};

class CoinsSpawnAnimation : public Behaviour {
 public:
  static constexpr float kCoinInterval = 0.07f;
  static constexpr float kCoinFlight = 1;

  // The coin's template; copies start where this object stands, under its parent.
  Prefab coins;
  Ref<GameObject> target;
  Ref<AudioSource> coinsSound;

  // Flies n copies of the coin to the target, one every 0.07 s.
  void SpawnCoins(int n);
  Routine SpawnCoinsRoutine(int n);
};

// Street cash: a counter of its own, never the wallet.
class CoinManagerScript : public Behaviour {
 public:
  static inline Ref<CoinManagerScript> instance;
  static inline int cointCount = 0;
  Ref<Text> coinText;
  Ref<AudioSource> audioSource;
  AudioClip coinSound;

  void Start() override;
  void AddCoins(int amount);
  // Adds street cash whether or not a counter has started.
  static void Collect(int amount);
};

// On the player's car: picks up street coins tagged "coin".
class CoinScript : public Behaviour {
 public:
  void OnTriggerEnter(Collider& other) override;
};

// On a picked-up coin: its effect shows, then the coin goes.
class CoinPickup : public Behaviour {
 public:
  Routine Collect();
};

class CoinsText : public Behaviour {
 public:
  Ref<Text> displaytext;
  void Update() override;
};

class TravelDisplay : public Behaviour {
 public:
  Ref<Text> displaytext;
  std::string totalDistance;  // placed between the number and the unit
  void Update() override;
};
