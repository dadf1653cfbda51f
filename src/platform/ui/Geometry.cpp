/*
 * Parses colour text and does the arithmetic of the 2D affine transform. Hex digits and colour
 * names alike end as one packed RGBA number that FromRgba32 unpacks, while the transform functions
 * build, chain and invert six-number matrices. They return new values and share no changing state,
 * so they need no order of calls.
 */
#include "platform/ui/Geometry.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace platform::ui {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.empty() && text[0] == '#') {
    const std::string_view hex = text.substr(1);
    if (hex.size() != 6 && hex.size() != 8)
      return std::nullopt;
    std::uint32_t value = 0;
    for (char c : hex) {
      const int d = HexDigit(c);
      if (d < 0)
        return std::nullopt;
      // Each digit moves the earlier ones up four bits; at most eight digits get here, so they fit
      // 32 bits.
      value = value * 16 + static_cast<std::uint32_t>(d);
    }
    // Six digits carry no alpha, so full opacity is appended: #FF8000 becomes 0xFF8000FF.
    if (hex.size() == 6)
      value = value << 8 | 0xFF;
    return FromRgba32(value);
  }
  static const std::array<std::pair<const char *, std::uint32_t>, 17> kNames{{
      {"black", 0x000000FF},
      {"blue", 0x0000FFFF},
      {"brown", 0xA52A2AFF},
      {"cyan", 0x00FFFFFF},
      {"darkblue", 0x0000A0FF},
      {"green", 0x008000FF},
      {"grey", 0x808080FF},
      {"gray", 0x808080FF},
      {"lightblue", 0xADD8E6FF},
      {"lime", 0x00FF00FF},
      {"magenta", 0xFF00FFFF},
      {"maroon", 0x800000FF},
      {"orange", 0xFFA500FF},
      {"purple", 0x800080FF},
      {"red", 0xFF0000FF},
      {"white", 0xFFFFFFFF},
      {"yellow", 0xFFFF00FF},
  }};
  // Names match in any letter case; empty text also gets here and matches none.
  std::string lower(text);
  for (char &c : lower)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto &[name, value] : kNames)
    if (lower == name)
      return FromRgba32(value);
  return std::nullopt;
}

Affine2D Affine2D::Trs(Vector2 t, float degrees, Vector2 s) {
  // Without rotation the off-diagonal terms are exactly zero.
  if (degrees == 0.0f)
    return {s.x, 0.0f, 0.0f, s.y, t.x, t.y};
  const double rad = degrees * 3.14159265358979323846 / 180.0;
  const float cs = static_cast<float>(std::cos(rad));
  const float sn = static_cast<float>(std::sin(rad));
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Affine2D Affine2D::operator*(const Affine2D &m) const {
  return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
          b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

std::optional<Affine2D> Affine2D::Inverse() const {
  const float det = a * d - b * c;
  if (det == 0.0f || !std::isfinite(det))
    return std::nullopt;
  const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  // The shift is undone through the inverted scale: scale 2 with shift 10 inverts to 0.5 and -5,
  // taking 14 back to 2.
  return Affine2D{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

} // namespace platform::ui
