#pragma once
// Typewriter effects on a text: a message typed in after a delay, a text of the scene typed
// in again when an event asks, and one of several texts revealed a character at a time.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class Text;

// Characters counted as the player sees them, not as bytes.
namespace text_effects {
size_t CharacterCount(const std::string& text);
std::string FirstCharacters(const std::string& text, size_t count);
}  // namespace text_effects

class Typing : public Behaviour {
 public:
  std::string message = "Hello World";
  float startdelay = 2;
  float typingDelay = 0.01f;
  Ref<Text> textComp;

  Typing();
  void Start() override;
  void Typer(const std::string& msg, float startTime);
  void ClearData();

 private:
  Routine TypeIn();
  Routine TypeOff();
  Routine clearText();
};

class UITextTypeWriter : public Behaviour {
 public:
  float delay = 0;
  float speed = 0.125f;
  Ref<Text> txt;
  std::string story;

  UITextTypeWriter();
  // Bound to a scene event.
  void TypeText();

 private:
  Routine PlayText();
};

class textAnimation : public Behaviour {
 public:
  Ref<Text> TextArea;
  std::vector<std::string> Strings;
  int stringIndex = 0;
  int CharIndex = 0;
  float delay = 0;
  float Speed = 0.1f;

  textAnimation();
  // Bound to a scene event.
  void TextAnimate();

 private:
  Routine DisplayTimer();
};
