/*
 * Bakes a font's Latin-1 glyphs into one alpha texture at a fixed height, then measures and draws
 * UTF-8 text by scaling them. Measuring and drawing decode text through the same two helpers, so a
 * width matches the characters drawn. Destruction needs the OpenGL context too, as it deletes the
 * texture.
 */
#include "platform/view/Font.h"

#include <SDL_opengl.h>
#include <stb_truetype.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace {
constexpr int kFirst = 32;  // space
constexpr int kCount = 224;  // up to the end of Latin-1
constexpr int kAtlas = 512;
constexpr float kBakedHeight = 32;

// The next character of UTF-8 text; a malformed byte reads as '?'.
unsigned NextCodepoint(const std::string& s, size_t& i) {
  // On entry i must lie inside the text. A bad continuation byte is not consumed, so it is read
  // again as the start of the next character.
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned c = byte(i++);
  if (c < 0x80) return c;
  int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0) return '?';
  // Keeps the lead byte's payload bits: for C3 A9 the mask is 1F, which gives 3, and the loop
  // makes 3 * 64 + 41 = 233.
  unsigned cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return '?';
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp;
}

// Characters outside the baked range, line breaks included, take the glyph of '?', so the index
// stays inside the table.
int GlyphIndex(unsigned codepoint) {
  if (codepoint < kFirst || codepoint >= kFirst + kCount) return '?' - kFirst;
  return static_cast<int>(codepoint) - kFirst;
}
}  // namespace

struct Font::Baked {
  stbtt_bakedchar glyphs[kCount];
  GLuint texture = 0;
  float ascent = 0;  // of the baked size, from the top of a line to its baseline
};

Font::Font(std::unique_ptr<Baked> baked) : baked_(std::move(baked)) {}

Font::~Font() {
  if (baked_->texture) glDeleteTextures(1, &baked_->texture);
}

std::unique_ptr<Font> Font::Load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  if (file.empty() || !stbtt_InitFont(&info, file.data(), stbtt_GetFontOffsetForIndex(file.data(), 0))) {
    error = "cannot read the font " + path;
    return nullptr;
  }
  auto baked = std::make_unique<Baked>();
  std::vector<unsigned char> pixels(kAtlas * kAtlas);
  // Zero or less means that not all glyphs fitted. OpenGL objects are made only after this check,
  // so a failure leaves none behind.
  if (stbtt_BakeFontBitmap(file.data(), 0, kBakedHeight, pixels.data(), kAtlas, kAtlas, kFirst, kCount, baked->glyphs) <= 0) {
    error = "the font " + path + " does not fit its texture";
    return nullptr;
  }
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  baked->ascent = static_cast<float>(ascent) * stbtt_ScaleForPixelHeight(&info, kBakedHeight);
  glGenTextures(1, &baked->texture);
  glBindTexture(GL_TEXTURE_2D, baked->texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The default minifying filter needs mipmaps, which are not made here; without this line the
  // texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, kAtlas, kAtlas, 0, GL_ALPHA, GL_UNSIGNED_BYTE, pixels.data());
  return std::unique_ptr<Font>(new Font(std::move(baked)));
}

float Font::Width(const std::string& text, float pixelHeight) const {
  float width = 0;
  for (size_t i = 0; i < text.size();) width += baked_->glyphs[GlyphIndex(NextCodepoint(text, i))].xadvance;
  return width * pixelHeight / kBakedHeight;
}

void Font::Draw(const std::string& text, float x, float y, float pixelHeight, const Color& color) const {
  const float scale = pixelHeight / kBakedHeight;
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, baked_->texture);
  glColor4f(color.r, color.g, color.b, color.a);
  glBegin(GL_QUADS);
  // Glyph quads are placed relative to the baseline, so starting at the ascent makes y the top of
  // the line.
  float penX = 0, penY = baked_->ascent;  // in baked pixels from (x, y)
  for (size_t i = 0; i < text.size();) {
    stbtt_aligned_quad q;
    stbtt_GetBakedQuad(baked_->glyphs, kAtlas, kAtlas, GlyphIndex(NextCodepoint(text, i)), &penX, &penY, &q, 1);
    float x0 = x + q.x0 * scale, x1 = x + q.x1 * scale, y0 = y + q.y0 * scale, y1 = y + q.y1 * scale;
    glTexCoord2f(q.s0, q.t0);
    glVertex2f(x0, y0);
    glTexCoord2f(q.s1, q.t0);
    glVertex2f(x1, y0);
    glTexCoord2f(q.s1, q.t1);
    glVertex2f(x1, y1);
    glTexCoord2f(q.s0, q.t1);
    glVertex2f(x0, y1);
  }
  glEnd();
  glDisable(GL_TEXTURE_2D);
}
