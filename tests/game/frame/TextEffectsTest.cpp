// The typewriters: a message typed in after its delay, cleared on request; a scene text
// typed in again; one of several texts revealed, and an entry that is not there.
#include <gtest/gtest.h>

#include "game/frame/TextEffects.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Ui.h"
#include "tests/support/EngineFixture.h"

namespace {

// Samples texts while they are being revealed, at simulated times chosen to fall between two steps
// of the routine. Typing gets its message and delays inside Boot and starts by itself, whereas the
// other two components wait for TypeText or TextAnimate. Most checks come in pairs: one for what
// is shown at a moment, one later to show that the routine has ended, or still runs.
class TypingTest : public EngineTest {
 protected:
  Ref<Text> text;
  Ref<Typing> typing;
  void Make(const std::string& message) {
    Boot([&] {
      GameObject* go = GameObject::Create("Caption");
      text = go->AddComponent<Text>();
      text->text = "placeholder";
      typing = go->AddComponent<Typing>();
      typing->message = message;
      typing->startdelay = 1;
      typing->typingDelay = 0.5f;
    });
  }
};

// The delay ends at 1 s with an empty text and letters follow at 1.5, 2 and 2.5 s. The samples at
// 1.4, 1.9, 2.4, 2.9 and 3.4 s lie 0.4 s after a step, clear of frame rounding; the last shows
// that the full text stays.
TEST_F(TypingTest, TypesOneMoreCharacterEveryDelayAfterTheStartDelay) {
  Make("abc");
  Seconds(0.9);
  EXPECT_EQ(text->text, "placeholder");
  const char* expected[] = {"", "a", "ab", "abc", "abc"};
  for (const char* shown : expected) {
    Seconds(0.5);
    EXPECT_EQ(text->text, shown);
  }
}

// The é takes two bytes in UTF-8, so stepping by bytes would add a broken text between "Caf" and
// "Café". Recording just the changes makes such an extra step visible in the list.
TEST_F(TypingTest, NeverShowsHalfACharacter) {
  Make("Café!");
  std::vector<std::string> seen;
  for (int i = 0; i < 12; ++i) {
    Seconds(0.5);
    if (seen.empty() || seen.back() != text->text) seen.push_back(text->text);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"placeholder", "", "C", "Ca", "Caf", "Café", "Café!"}));
}

TEST_F(TypingTest, AnEmptyMessageShowsTheEmptyTextOnceAndEnds) {
  Make("");
  Seconds(1.1);
  EXPECT_EQ(text->text, "");
  text->text = "set by the scene";
  Seconds(3);
  EXPECT_EQ(text->text, "set by the scene");
}

// With letters at 1.5 s and 2 s, "ab" is on show at 2.1 s. The last 3 s would be enough for the
// remaining letters if typing went on.
TEST_F(TypingTest, ClearDataStopsTypingAndEmptiesTheTextNextFrame) {
  Make("abcdef");
  Seconds(2.1);
  EXPECT_EQ(text->text, "ab");
  typing->ClearData();
  EXPECT_EQ(text->text, "ab");
  Frames(1);
  EXPECT_EQ(text->text, "");
  Seconds(3);
  EXPECT_EQ(text->text, "");
}

TEST_F(EngineTest, TypeWriterTypesTheScenesOwnTextInAgain) {
  Ref<Text> text;
  Ref<UITextTypeWriter> writer;
  Boot([&] {
    GameObject* go = GameObject::Create("Story");
    text = go->AddComponent<Text>();
    text->text = "Go!";
    writer = go->AddComponent<UITextTypeWriter>();
    writer->delay = 1;
  });
  // TypeText takes the story from the text component before emptying it, so the scene's text must
  // be in place by then.
  writer->TypeText();
  EXPECT_EQ(text->text, "");
  EXPECT_EQ(writer->story, "Go!");
  Seconds(0.9);
  EXPECT_EQ(text->text, "");
  Seconds(0.15);
  EXPECT_EQ(text->text, "G");
  // The samples lie at 1.05 s and 1.175 s, and one letter is added between them.
  Seconds(0.125);
  EXPECT_EQ(text->text, "Go");
  Seconds(1);
  EXPECT_EQ(text->text, "Go!");
}

class TextAnimationTest : public EngineTest {
 protected:
  Ref<Text> area;
  Ref<textAnimation> anim;
  void SetUp() override {
    Boot([&] {
      GameObject* go = GameObject::Create("Hint");
      area = go->AddComponent<Text>();
      area->text = "old";
      anim = go->AddComponent<textAnimation>();
      anim->TextArea = area;
      anim->Strings = {"Drive", "Park"};
      anim->stringIndex = 1;
      anim->Speed = 0.1f;
    });
  }
};

TEST_F(TextAnimationTest, RevealsTheChosenEntryAndKeepsTicking) {
  anim->TextAnimate();
  EXPECT_EQ(area->text, "");
  Seconds(0.25);
  EXPECT_EQ(area->text, "P");
  Seconds(2);
  EXPECT_EQ(area->text, "Park");
  // The index ends one past the four letters of "Park". That is exactly the length of "Drive", so
  // after the switch a single tick shows the whole word.
  EXPECT_EQ(anim->CharIndex, 5);
  anim->stringIndex = 0;  // the routine still ticks and goes on with the longer entry
  Seconds(0.15);
  EXPECT_EQ(area->text, "Drive");
}

// The indices lie on either side of the two entries. CharIndex staying at 0 after a second shows
// that nothing is being counted behind the empty text.
TEST_F(TextAnimationTest, AnEntryOutsideTheListShowsNothing) {
  for (int index : {-1, 2}) {
    anim->stringIndex = index;
    anim->TextAnimate();
    Seconds(1);
    EXPECT_EQ(area->text, "");
    EXPECT_EQ(anim->CharIndex, 0);
  }
}
}  // namespace
