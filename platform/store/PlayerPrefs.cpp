/*
 * Forwards each call to the current engine's store and caches nothing itself. The typed getters
 * share one template, while the setters let StoredValue take its kind from the argument's type.
 */
#include "platform/store/PlayerPrefs.h"

#include "platform/engine/Engine.h"

namespace {
KeyValueStore& Store() { return Engine::Current().store(); }

template <class T>
T Read(const std::string& key, const T& defaultValue) {
  const StoredValue* v = Store().Find(key);
  // A missing key and a value of another kind both end at the default: an int 5 read through
  // GetFloat gives the default, not 5.0.
  if (const T* t = v ? std::get_if<T>(v) : nullptr) return *t;
  return defaultValue;
}
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Read<int>(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Read<float>(key, defaultValue); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Read<std::string>(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) { Store().Set(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().Set(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().Set(key, value); }
// True whatever kind is stored, so a typed read of the same key may still return its default.
bool PlayerPrefs::HasKey(const std::string& key) { return Store().Find(key) != nullptr; }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().Delete(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Save(); }
unsigned long long PlayerPrefs::Revision() { return Store().revision(); }
