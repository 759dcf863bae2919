/*
 * Shows one cue of the shop and handles its single button, which buys the cue, or selects it once
 * owned. Start derives the look from the shared state, and buyCue later changes that state through
 * the online manager. The cues share gm.usingCueText, the label that currently reads "Using", so
 * that selecting one can reset the other.
 */
#include "game/arcade/billiards/CueShopController.h"

#include "game/arcade/billiards/GameManagerBilliard.h"
#include "game/arcade/billiards/PlayFabManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Ui.h"

namespace {
// A count above the number of bars lights them all, and zero or less lights none.
void LightUp(const std::vector<Ref<Image>>& bars, int count) {
  for (int i = 0; i < count && i < static_cast<int>(bars.size()); ++i)
    if (bars[i]) bars[i]->color = Color::green();
}
void Label(GameObject* go, const std::string& text) {
  if (go)
    if (Text* t = go->GetComponent<Text>()) t->text = text;
}
}  // namespace

void CueShopController::Start() {
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  if (priceText) priceText->text = PlayFabManager::CoinsText(price);
  LightUp(forceIndicators, additionalPower);
  LightUp(aimIndicators, additionalAim);
  LightUp(timeIndicators, additionalTime);
  // Owned cues are listed as "'0';'3'": the quotes keep 3 from matching 13.
  if (gm.ownedCues.find("'" + std::to_string(index) + "'") != std::string::npos) ShowOwned();
  // This comes after ShowOwned, which writes "Use" and would otherwise overwrite the "Using"
  // label.
  if (gm.cueIndex == index && buttonText) {
    gm.usingCueText = &buttonText->gameObject();
    buttonText->text = "Using";
  }
}

void CueShopController::ShowOwned() {
  if (button) button->sprite = blueSprite;
  if (buttonText) buttonText->text = "Use";
  own = true;
}

void CueShopController::buyCue() {
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  PlayFabManager* manager = gm.playfabManager.get();
  if (!manager) {
    Debug::LogError("CueShopController: no online manager; the shop cannot sell or change cues.");
    return;
  }
  if (own) {
    manager->setUsedCue(index, additionalPower, additionalAim, additionalTime);
    // The old label is reset before the new one is set, so pressing the cue already in use still
    // ends with "Using".
    Label(gm.usingCueText.get(), "Use");
    if (buttonText) {
      buttonText->text = "Using";
      gm.usingCueText = &buttonText->gameObject();
    }
    return;
  }
  // Having exactly the price is enough: 25 coins buy a cue costing 25.
  if (gm.coinsCount < price) {
    if (gm.dialog) gm.dialog->SetActive(true);
    return;
  }
  manager->addCoinsRequest(-price);
  manager->updateBoughtCues(index);
  // Buying does not select the cue. It sets own, so the next press takes the branch above and puts
  // the cue in use.
  ShowOwned();
}
