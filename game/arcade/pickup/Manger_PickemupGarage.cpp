// The pick-up drive's own garage: eight cars bought with the game's cash.
#include <algorithm>

#include "game/arcade/pickup/Manger_Pickemup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"

namespace {
// Both ends are included in the draw; cars 0 and 1 are never drawn.
constexpr int kFirstRandomCar = 2, kLastRandomCar = 7;

void Show(const Ref<GameObject>& object, bool on) {
  if (GameObject* go = object.get()) go->SetActive(on);
}
void ShowOnly(const std::vector<Ref<GameObject>>& list, int index) {
  for (size_t i = 0; i < list.size(); ++i) Show(list[i], static_cast<int>(i) == index);
}
// Car 3 has the key Car_PickEmUp3. Awake builds the same key by hand, so a change here must be
// made there too.
std::string OwnedKey(int car) { return "Car_PickEmUp" + std::to_string(car); }
}  // namespace

bool Manger_Pickemup::Owned(int car) { return PlayerPrefs::GetInt(OwnedKey(car)) == 1; }

void Manger_Pickemup::CarSelect(int value) {
  // The shorter list sets the limit, so an accepted index above 0 is valid for both pictures and
  // cars.
  const int cars = static_cast<int>(std::min(CarImages.size(), MainPlayerCar.size()));
  if (value < 0 || (value >= cars && value != 0)) {
    Debug::LogWarning("Pick-up garage: car " + std::to_string(value) + " is outside the " + std::to_string(cars) +
                      " cars: car 0");
    value = 0;
  }
  ShowOnly(CarImages, value);
  // Set for unowned cars too, because CarBuy takes the car and its price from here.
  carselect = value;
  GameObject* priceTag = nullptr;
  if (CarPrice)
    if (Transform* parent = CarPrice->transform().parent()) priceTag = &parent->gameObject();
  if (!Owned(value)) {
    Show(CarBuy_Btn, true);
    if (priceTag) priceTag->SetActive(true);
    // Car 3 costs 3 * 1000 = 3000. Leaving here keeps the stored choice and the car on show
    // unchanged while an unowned one is previewed.
    if (CarPrice) CarPrice->text = std::to_string(value * kCarPrice);
    return;
  }
  PlayerPrefs::SetInt("CarSelect_PickEmUp", value);
  Show(CarBuy_Btn, false);
  if (priceTag) priceTag->SetActive(false);
  ShowOnly(MainPlayerCar, value);
}

void Manger_Pickemup::HideOwnedLocks() {
  for (size_t i = 0; i < CarUnlockImages.size(); ++i)
    if (Owned(static_cast<int>(i))) Show(CarUnlockImages[i], false);
}

void Manger_Pickemup::CarBuy() {
  // CashCheck has already taken the money when it returns true, so ownership must be recorded in
  // this branch.
  if (CashCheck(carselect * kCarPrice)) {
    PlayerPrefs::SetInt(OwnedKey(carselect), 1);
    Show(CarBuy_Btn, false);
    HideOwnedLocks();
    return;
  }
  Show(LowCash, true);
  StartCoroutine(ObjEnable_w_Delay(LowCash, 1, false));
}

void Manger_Pickemup::UnlockRandomCar() {
  if (PlayerPrefs::GetInt("Cash_Earned") <= kRandomCarPrice) return;
  std::vector<int> unowned;
  for (int car = kFirstRandomCar; car <= kLastRandomCar; ++car)
    if (!Owned(car)) unowned.push_back(car);
  if (unowned.empty()) return;  // every car is already in the garage: nothing to sell
  // The draw is over unowned cars, so no payment goes to a duplicate: owning 2 and 5 leaves 3, 4,
  // 6 and 7, with indexes 0 to 3.
  const int car = unowned[static_cast<size_t>(Random::Range(0, static_cast<int>(unowned.size())))];
  // Paid after the empty-list test, so a full garage costs nothing.
  if (!CashCheck(kRandomCarPrice)) return;
  PlayerPrefs::SetInt(OwnedKey(car), 1);
  Show(CarBuy_Btn, false);
  // Stores the choice without showing it; CarSelect shows the car when CarGarage_Back or the next
  // Awake passes it in.
  PlayerPrefs::SetInt("CarSelect_PickEmUp", car);
  HideOwnedLocks();
}

// Drops the preview of an unowned car by selecting the stored one again.
void Manger_Pickemup::CarGarage_Back() { CarSelect(PlayerPrefs::GetInt("CarSelect_PickEmUp")); }
