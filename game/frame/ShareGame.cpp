/*
 * Opens the device's share sheet with a text when the button is pressed. Awake prepares both
 * halves of the text, Start binds the button, and a flag ignores presses while a share is in
 * progress.
 */
#include "game/frame/ShareGame.h"

#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/services/Review.h"
#include "platform/services/Share.h"
#include "platform/ui/Ui.h"

void ShareGame::Awake() {
  // The first live component keeps the shared slot; later ones still build their own text and
  // serve their own button.
  if (!instance) instance = this;
  shareText = Application::productName() + "\n";
  gameLink = "Download the game on play store at \n " + StorePage::Address();
}

void ShareGame::Start() {
  if (Button* button = GetComponent<Button>())
    button->onClick.AddListener([self = Ref<ShareGame>(this)] {
      if (ShareGame* s = self.get()) s->shareImage();
    });
}

void ShareGame::shareImage() {
  Debug::Log("Share pressed");
  if (!isProcessing) StartCoroutine(ShareScreenshot());
}

Routine ShareGame::ShareScreenshot() {
  Debug::Log("Share started");
  // Set before the wait, so a second press during it does not start another share.
  isProcessing = true;
  co_await EndOfFrame{};
  Debug::Log(Application::persistentDataPath() + "/" + DateTime::Now().ToString("yyyy-MM-dd-HHmmss") + ".png");
  ShareIntent intent;
  intent.extraText = shareText + gameLink;
  intent.type = "text/plain";
  intent.Start();
  // Cleared whatever the device answered, so that a failed share does not lock the button.
  isProcessing = false;
}
