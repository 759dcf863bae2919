/*
 * Four managers share one pattern: the first to awake claims the static Instance, and its
 * destruction frees it. Coins, best score, switches and the selected model are read from
 * PlayerPrefs on each call, not cached, so a change shows to the next reader. The running score
 * and its new-record flag live in memory until Reset.
 */
#include "platform/packages/hypercasual2/Managers.h"

#include "platform/engine/Log.h"
#include "platform/store/PlayerPrefs.h"

namespace hypercasual2 {
namespace {
// A later duplicate keeps running but is not reachable through Instance.
template <class T>
void Claim(Ref<T>& slot, T* self) {
  if (!slot) slot = self;
}
template <class T>
void Release(Ref<T>& slot, T* self) {
  // The comparison keeps a dying duplicate from clearing the slot that the first object holds.
  if (slot == self) slot.reset();
}
}  // namespace

void ScoreManager::Awake() { Claim(Instance, this); }
void ScoreManager::OnDestroy() { Release(Instance, this); }
int ScoreManager::HighScore() const { return PlayerPrefs::GetInt(kBestScoreKey, 0); }

void ScoreManager::Reset() {
  score_ = 0;
  newHighScore_ = false;
  ScoreUpdated.Invoke(score_);
}

void ScoreManager::AddScore(int amount) {
  score_ += amount;
  // A tie is no record: with a best of 100, a score of 100 changes nothing, while 101 is stored
  // and sets the flag.
  if (score_ > HighScore()) {
    PlayerPrefs::SetInt(kBestScoreKey, score_);
    newHighScore_ = true;
  }
  // Raised after the best score is saved, so a listener that reads HighScore or HasNewHighScore
  // sees the new values.
  ScoreUpdated.Invoke(score_);
}

void CoinManager::Awake() { Claim(Instance, this); }
void CoinManager::OnDestroy() { Release(Instance, this); }
int CoinManager::Coins() const { return PlayerPrefs::GetInt(kCoinsKey, 0); }
void CoinManager::AddCoins(int amount) { PlayerPrefs::SetInt(kCoinsKey, Coins() + amount); }

void SoundManager::Awake() { Claim(Instance, this); }
void SoundManager::OnDestroy() { Release(Instance, this); }
bool SoundManager::IsSoundOff() const { return PlayerPrefs::GetInt(kSoundOffKey, 0) == 1; }
bool SoundManager::IsMusicOff() const { return PlayerPrefs::GetInt(kMusicOffKey, 0) == 1; }

void SoundManager::PlayMusic(const AudioClip& clip) {
  AudioSource* source = musicSource.get();
  if (!source || !clip) return;
  // The clip is set even while music is off, so that ToggleMusic has something to play when it is
  // switched on.
  source->clip = clip;
  if (!IsMusicOff()) source->Play();
}

void SoundManager::StopMusic() {
  if (AudioSource* source = musicSource.get()) source->Stop();
}

void SoundManager::PlaySound(const AudioClip& clip) {
  AudioSource* source = effectSource.get();
  if (source && clip && !IsSoundOff()) source->PlayOneShot(clip);
}

void SoundManager::ToggleSound() { PlayerPrefs::SetInt(kSoundOffKey, IsSoundOff() ? 0 : 1); }

void SoundManager::ToggleMusic() {
  PlayerPrefs::SetInt(kMusicOffKey, IsMusicOff() ? 0 : 1);
  AudioSource* source = musicSource.get();
  if (!source) return;
  // The setting was flipped above, so this reads the new state.
  if (IsMusicOff())
    source->Pause();
  else if (source->clip)
    source->Play();
}

void CharacterManager::Awake() { Claim(Instance, this); }
void CharacterManager::OnDestroy() { Release(Instance, this); }

int CharacterManager::CurrentIndex() const {
  int index = PlayerPrefs::GetInt(kSelectedKey, 0);
  // A stored index outside the list falls back to the first model. An empty list gives 0 too,
  // which is why Selected checks for that case before indexing.
  return index >= 0 && index < static_cast<int>(models.size()) ? index : 0;
}

void CharacterManager::Select(int index) {
  if (index < 0 || index >= static_cast<int>(models.size())) {
    Debug::LogError("No car model " + std::to_string(index) + ".");
    return;
  }
  PlayerPrefs::SetInt(kSelectedKey, index);
}

const CarModel* CharacterManager::Selected() const {
  return models.empty() ? nullptr : &models[static_cast<size_t>(CurrentIndex())];
}

}  // namespace hypercasual2
