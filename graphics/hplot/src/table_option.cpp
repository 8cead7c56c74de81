/*
 * Picks the kind of picture from a table option. The upper-cased, trimmed option is searched for
 * LEGO, then SURF, then COL; anything else draws a scatter plot, and an option holding both LEGO
 * and SURF draws lego.
 */
#include "hplot/table_option.hpp"

#include <string>

#include "hplot/option_text.hpp"

namespace hplot {
namespace {

// The digit after `word` in key, or 0.
int digit_after(const std::string& key, std::size_t word_at) {
  // Both searched words are four letters long, so this is the character just after the word.
  const std::size_t at = word_at + 4;
  return at < key.size() && key[at] >= '0' && key[at] <= '9' ? key[at] - '0' : 0;
}

}  // namespace

TablePicture table_picture(std::string_view option) {
  using Kind = TablePicture::Kind;
  const std::string key = upper_trimmed(option);
  if (const std::size_t at = key.find("LEGO"); at != std::string::npos) {
    static constexpr Plot3dStyle legos[] = {Plot3dStyle::lego, Plot3dStyle::lego1, Plot3dStyle::lego2};
    const int digit = digit_after(key, at);
    // A digit past the last style falls back to the plain one: LEGO3 draws as LEGO.
    return {Kind::box, legos[digit <= 2 ? digit : 0]};
  }
  if (const std::size_t at = key.find("SURF"); at != std::string::npos) {
    static constexpr Plot3dStyle surfaces[] = {Plot3dStyle::surf, Plot3dStyle::surf1, Plot3dStyle::surf2,
                                               Plot3dStyle::surf3, Plot3dStyle::surf4};
    const int digit = digit_after(key, at);
    // Likewise SURF9 draws as SURF.
    return {Kind::box, surfaces[digit <= 4 ? digit : 0]};
  }
  if (key.find("COL") != std::string::npos) return {Kind::colour_table};
  return {Kind::scatter};
}

}  // namespace hplot
