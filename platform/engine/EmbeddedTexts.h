#pragma once
// The text files of the build's resources folder, compiled into the program: each named
// after its file without the extension ("RacerNames" for RacerNames.txt).
#include <cstddef>
#include <vector>

struct EmbeddedText {
  const char* name;
  const char* data;
  std::size_t size;
};

const std::vector<EmbeddedText>& EmbeddedTexts();
