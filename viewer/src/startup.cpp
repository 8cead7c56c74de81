/*
 * Runs the start-up dialogue: it prints the header, asks for page size and zone counts until the
 * page geometry accepts them, and records the first zone's anchors. It then asks for the fill
 * colours and finally loads and reads the data file. A missing file yields an empty result after
 * one more prompt, and a file that cannot be read throws fieldio::OrderlyStop. Each prompt shows
 * the current values as defaults, and an answer of 0 keeps a value.
 */
#include "viewer/startup.hpp"

#include <array>
#include <string>

#include "fieldio/orderly_stop.hpp"
#include "fieldio/read.hpp"
#include "fieldio/write.hpp"
#include "viewer/data_file.hpp"
#include "viewer/page_geometry.hpp"

namespace viewer {
namespace {

// Asks until both page-size fields can be read; a value of 0 keeps its field.
void ask_page_size(fieldio::Terminal& terminal, Scrsize& page) {
  for (;;) {
    const std::string answer = terminal.ask("Enter Width, Height of Screen in cm (D=" + fieldio::fixed(page.scrw, 4, 1) +
                                            "," + fieldio::fixed(page.scrh, 4, 1) + ") ");
    fieldio::FieldReader fields(answer);
    const auto width = fields.real(6, 2);
    const auto height = fields.real(6, 2);
    // Either field being unreadable asks again; a 0 keeps the current value, so answering 0 for
    // the width and 25 for the height changes only the height.
    if (!width || !height) continue;
    if (*width != 0.0f) page.scrw = *width;
    if (*height != 0.0f) page.scrh = *height;
    return;
  }
}

// Asks until both zone counts can be read and neither is below 1.
void ask_zones(fieldio::Terminal& terminal, Ionumb& zones) {
  for (;;) {
    const std::string answer = terminal.ask("Enter number of x and y zones (D=" + fieldio::integer(zones.nzonx, 1) +
                                            "," + fieldio::integer(zones.nzony, 1) + ") ");
    fieldio::FieldReader fields(answer);
    const auto across = fields.integer(2);
    const auto down = fields.integer(2);
    // Negative counts ask again; 0 keeps the current count.
    if (!across || !down || *across < 0 || *down < 0) continue;
    if (*across != 0) zones.nzonx = *across;
    if (*down != 0) zones.nzony = *down;
    return;
  }
}

using ColourAnswer = std::array<std::int32_t, 3>;

// One colour prompt with the line before it, until three indices from 0 to 7 are read.
ColourAnswer ask_colour_triple(fieldio::Terminal& terminal, std::string_view line, std::string_view prompt,
                               const ColourAnswer& defaults) {
  for (;;) {
    terminal.out() << line << "\n";
    std::string text(prompt);
    text += "(D=" + fieldio::integer(defaults[0], 1) + "," + fieldio::integer(defaults[1], 1) + "," +
            fieldio::integer(defaults[2], 1) + ") ";
    // This reply shadows the parameter line, which was already printed above the prompt.
    const std::string line = terminal.ask(text);
    fieldio::FieldReader fields(line);
    ColourAnswer answer{};
    bool readable = true;
    for (std::int32_t& index : answer) {
      const auto value = fields.integer(2);
      // All three values must be readable and within 0 to kMaxColourIndex, otherwise both lines
      // are shown again; out-of-range values are read but discarded.
      readable = readable && value && *value >= 0 && *value <= kMaxColourIndex;
      if (value) index = *value;
    }
    if (readable) return answer;
  }
}

void take_colour(std::int32_t answer, std::int32_t& field) {
  // The offset is added even when 0 keeps the old index. With offset k, an answer of 3 stores 3 +
  // k, and calling this twice on one field adds k twice.
  if (answer != 0) field = answer;
  field += kColourOffset;
}

}  // namespace

void header(std::ostream& out) {
  out << "\n"
         "Welcome to the MOLVEX Graphic Histogram Option Programme.\n"
         "Version 1.23 for Mac OS X, using HBOOK/HPLOT from CernLib. \n"
         "==========================================================\n"
         "\n"
         "-->   Graphic Data are stored on FOR050.DAT via       <--\n"
         "-->   16. 190. i. 50. ; Card in MOLVEX Input-Deck.    <--\n"
         "-->   i = 0 : create with each run a new FOR050.DAT   <--\n"
         "-->   i = 2 : update FOR050.DAT with each run.        <--\n"
         "\n";
}

void ask_page(fieldio::Terminal& terminal, PageState& state) {
  for (;;) {
    ask_page_size(terminal, state.scrsize);
    ask_zones(terminal, state.ionumb);
    const std::string_view failure = set_page_geometry(state.scrsize, state.ionumb);
    // An empty message means the geometry was accepted. Otherwise the message is shown and both
    // questions repeat with the new values as defaults.
    if (failure.empty()) break;
    terminal.out() << failure << "\n";
  }
  // These anchors are what the selection loop restores when a negative histogram number clears the
  // screen.
  state.first_zone = anchors_of(state.ionumb);
}

void ask_colours(fieldio::Terminal& terminal, Filcol& colours) {
  terminal.out() << "Fill color indices are:\n"
                    "2: red, 3: green, 4: blue, 5: yellow, 6: magenta, 7: cyan\n";
  const ColourAnswer one =
      ask_colour_triple(terminal, "For 1-dim Histograms:", "Enter color indices for Histogram, Zone and Picture ",
                        {colours.hcol1, colours.bcol1, colours.pcol1});
  const ColourAnswer two =
      ask_colour_triple(terminal, "For 3-dim Histograms:", "Enter 3-dim indices for Histogram, Zone and Picture ",
                        {colours.hcol2, colours.bcol2, colours.pcol2});
  // Both triples are read before any field changes; the second set feeds the two-dimensional
  // colours.
  take_colour(one[0], colours.hcol1);
  take_colour(one[1], colours.bcol1);
  take_colour(one[2], colours.pcol1);
  take_colour(two[0], colours.hcol2);
  take_colour(two[1], colours.bcol2);
  take_colour(two[2], colours.pcol2);
}

std::optional<HistogramData> open_data_file(fieldio::Terminal& terminal, const std::filesystem::path& directory) {
  const std::optional<std::string> text = load_data_file(directory / kDataFileName);
  if (!text) {
    terminal.out() << "\n";
    // The reply only holds the run until the user answers; it is discarded.
    terminal.ask("-->    FOR050.DAT not found, CR for exit ");
    return std::nullopt;
  }
  DataFileResult result = read_data_file(*text);
  if (const auto* error = std::get_if<DataFileError>(&result)) throw fieldio::OrderlyStop(error->message);
  HistogramData& data = std::get<HistogramData>(result);
  print_totals(data, terminal.out());
  // Moves the data out of the variant rather than copying it.
  return std::move(data);
}

std::optional<HistogramData> start_up(fieldio::Terminal& terminal, PageState& state,
                                      const std::filesystem::path& directory) {
  header(terminal.out());
  ask_page(terminal, state);
  ask_colours(terminal, state.filcol);
  return open_data_file(terminal, directory);
}

}  // namespace viewer
