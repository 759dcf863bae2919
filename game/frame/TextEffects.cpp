/*
 * Reveals text a character at a time with coroutines. The constructors register each routine under
 * a name, and StartCoroutine has to use that same name. A routine waits, takes a prefix of the
 * full text from FirstCharacters, writes it to the label and waits again. The full string stays in
 * the component, so the label can be rebuilt from it at each step.
 */
#include "game/frame/TextEffects.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Ui.h"

namespace text_effects {
namespace {
// In UTF-8 a byte of the form 10xxxxxx continues a character, so counting the other bytes counts
// characters.
bool Continues(unsigned char byte) { return (byte & 0xC0) == 0x80; }
}  // namespace

size_t CharacterCount(const std::string& text) {
  size_t n = 0;
  for (unsigned char c : text) n += Continues(c) ? 0 : 1;
  return n;
}

// Cuts just before the first character that is not wanted, so a multi-byte character is not split.
// For "aéb" (4 bytes) and count 2 the walk stops at byte 3 and returns "aé"; a count past the end
// returns the whole text.
std::string FirstCharacters(const std::string& text, size_t count) {
  size_t end = 0, seen = 0;
  while (end < text.size()) {
    if (!Continues(static_cast<unsigned char>(text[end])) && seen++ == count) break;
    ++end;
  }
  return text.substr(0, end);
}
}  // namespace text_effects

using text_effects::CharacterCount;
using text_effects::FirstCharacters;

// ---------------------------------------------------------------- Typing

Typing::Typing() {
  CallableRoutine("TypeIn", [this] { return TypeIn(); });
  CallableRoutine("TypeOff", [this] { return TypeOff(); });
  CallableRoutine("clearText", [this] { return clearText(); });
}

void Typing::Start() {
  if (!textComp) textComp = GetComponent<Text>();
  Typer(message, startdelay);
}

void Typing::Typer(const std::string& msg, float startTime) {
  message = msg;
  startdelay = startTime;
  StartCoroutine("TypeIn");
}

void Typing::ClearData() { StartCoroutine("clearText"); }

Routine Typing::TypeIn() {
  co_await WaitForSeconds{startdelay};
  const size_t length = CharacterCount(message);
  for (size_t shown = 0; shown <= length; ++shown) {
    if (Text* t = textComp.get()) t->text = FirstCharacters(message, shown);
    co_await WaitForSeconds{typingDelay};
  }
}

Routine Typing::TypeOff() {
  // The test compares before it decrements, so the unsigned counter gets to 0 and the loop still
  // ends: 3 characters show as 3, 2, 1, 0.
  for (size_t shown = CharacterCount(message) + 1; shown-- > 0;) {
    if (Text* t = textComp.get()) t->text = FirstCharacters(message, shown);
    co_await WaitForSeconds{typingDelay};
  }
}

Routine Typing::clearText() {
  StopCoroutine("TypeIn");
  co_await NextFrame{};
  if (Text* t = textComp.get()) t->text.clear();
}

// ---------------------------------------------------------------- UITextTypeWriter

UITextTypeWriter::UITextTypeWriter() {
  CallableRoutine("PlayText", [this] { return PlayText(); });
}

void UITextTypeWriter::TypeText() {
  txt = GetComponent<Text>();
  Text* t = txt.get();
  if (!t) return;
  // The text is saved before the clear, because PlayText types from story.
  story = t->text;
  t->text.clear();
  StartCoroutine("PlayText");
}

Routine UITextTypeWriter::PlayText() {
  co_await WaitForSeconds{delay};
  const size_t length = CharacterCount(story);
  for (size_t shown = 1; shown <= length; ++shown) {
    if (Text* t = txt.get()) t->text = FirstCharacters(story, shown);
    co_await WaitForSeconds{speed};
  }
}

// ---------------------------------------------------------------- textAnimation

textAnimation::textAnimation() {
  CallableRoutine("DisplayTimer", [this] { return DisplayTimer(); });
}

void textAnimation::TextAnimate() {
  if (Text* t = TextArea.get()) t->text.clear();
  CharIndex = 0;
  StartCoroutine("DisplayTimer");
}

Routine textAnimation::DisplayTimer() {
  co_await WaitForSeconds{delay};
  // Ticks on after the whole text shows, until the object is switched off.
  for (;;) {
    co_await WaitForSeconds{Speed};
    // An entry that does not exist shows nothing.
    if (stringIndex < 0 || static_cast<size_t>(stringIndex) >= Strings.size()) continue;
    const std::string& entry = Strings[static_cast<size_t>(stringIndex)];
    // A finished entry is skipped here: with 3 characters CharIndex runs from 0 to 3, then stays
    // at 4 until TextAnimate sets it back.
    if (CharIndex < 0 || CharacterCount(entry) < static_cast<size_t>(CharIndex)) continue;
    if (Text* t = TextArea.get()) t->text = FirstCharacters(entry, static_cast<size_t>(CharIndex));
    ++CharIndex;
  }
}
