/*
 * Runs the calculator's passes: three prompts fill the Blnk record, setup computes and reports the
 * pass, the log is flushed, and the entered values become the defaults for the next pass. In every
 * field a 0 answer takes the remembered default, so Defaults is the only state carried between
 * passes besides the PassCounter. An unreadable first answer ends the dialogue with status 0. An
 * unreadable second or third answer raises OrderlyStop instead. The length is entered in metres,
 * held in centimetres in the record and remembered in metres again.
 */
#include "dialogue.hpp"

#include <array>
#include <optional>
#include <string>

#include "blnk.hpp"
#include "fieldio/orderly_stop.hpp"
#include "fieldio/read.hpp"
#include "report.hpp"
#include "setup.hpp"

namespace zantor {
namespace {

// Each answer is read as consecutive fields of this width and decimal count, one field per value.
constexpr int kFieldWidth = 10;
constexpr int kFieldDecimals = 1;
constexpr float kCmPerM = 100.f;

// The values that a 0 answer stands for: the previous pass's, at first the built-in ones.
struct Defaults {
  // Built-in values used on the first pass; afterwards remember overwrites all of them.
  float rms0x = 0.9382796f;
  float sigax = 31.f;
  float sigex = -1.f;
  float p0x = 1.206f;
  float rhox = 8.96f;
  float fracx = 1.f;
  float p1x = 1.f;
  float z1x = 29.f;
  float p2x = 0;
  float z2x = 0;
  float p3x = 0;
  float z3x = 0;
  // Kept in metres like the answer it stands in for, because the conversion to centimetres happens
  // after the default is chosen.
  float tx = 0.01f;  // m
};

// Reads the answer's fixed 10.1 fields in turn; nullopt when one is unreadable.
template <std::size_t N>
std::optional<std::array<float, N>> read_fields(const std::string& answer) {
  fieldio::FieldReader reader(answer);
  std::array<float, N> values{};
  for (float& v : values) {
    const std::optional<float> field = reader.real(kFieldWidth, kFieldDecimals);
    // Reading stops at the first unreadable field, so a partly readable answer counts as
    // unreadable as a whole.
    if (!field) return std::nullopt;
    v = *field;
  }
  return values;
}

// Asks a prompt whose answer must be readable.
template <std::size_t N>
std::array<float, N> ask_fields(fieldio::Terminal& terminal, std::string_view prompt) {
  const std::string answer = terminal.ask(prompt);
  const auto values = read_fields<N>(answer);
  if (!values) throw fieldio::OrderlyStop("unreadable answer \"" + answer + "\" on the terminal (standard input)");
  return *values;
}

// Zero always means the default, so a field whose default is non-zero cannot be set to 0: after a
// pass with prop2 = 0.5, answering 0 gives 0.5 again.
float or_default(float value, float fallback) { return value == 0 ? fallback : value; }

void remember(const Blnk& blnk, Defaults& d) {
  d.rms0x = blnk.rms0;
  d.sigax = blnk.siga;
  d.sigex = blnk.sige;
  d.p0x = blnk.p0;
  d.rhox = blnk.rho;
  d.fracx = blnk.frac;
  d.p1x = blnk.prop[0];
  d.z1x = blnk.z[0];
  d.p2x = blnk.prop[1];
  d.z2x = blnk.z[1];
  d.p3x = blnk.prop[2];
  d.z3x = blnk.z[2];
  // Undoes the multiply by 100 in run_dialogue, e.g. 1 cm is remembered as 0.01 m, and the next
  // pass turns it back into 1 cm.
  d.tx = blnk.t / kCmPerM;
}

}  // namespace

int run_dialogue(fieldio::Terminal& terminal, LogFile& log) {
  Blnk blnk;
  Defaults d;
  PassCounter counter;
  Report report(terminal.out(), log);
  for (;;) {
    report.terminal_line("  ");

    const auto first = read_fields<3>(terminal.ask("Enter: mass (GeV/c2), siga (mb), sige (mb) "));
    // A missing or unreadable first answer ends the run quietly with status 0, unlike the later
    // prompts.
    if (!first) return 0;
    blnk.rms0 = or_default((*first)[0], d.rms0x);
    blnk.siga = or_default((*first)[1], d.sigax);
    blnk.sige = or_default((*first)[2], d.sigex);

    const auto second = ask_fields<3>(terminal, "Enter: p0 (GeV/c), rho (g/cm3), frac ( <=1 ) ");
    blnk.p0 = or_default(second[0], d.p0x);
    blnk.rho = or_default(second[1], d.rhox);
    blnk.frac = or_default(second[2], d.fracx);

    const auto third = ask_fields<7>(terminal, "Enter: length (m), Z1, prop1, Z2, prop2, Z3, prop3 ");
    blnk.t = or_default(third[0], d.tx);
    blnk.z[0] = or_default(third[1], d.z1x);
    blnk.prop[0] = or_default(third[2], d.p1x);
    blnk.z[1] = or_default(third[3], d.z2x);
    blnk.prop[1] = or_default(third[4], d.p2x);
    blnk.z[2] = or_default(third[5], d.z3x);
    blnk.prop[2] = or_default(third[6], d.p3x);
    // Converts after the default is applied, since both the answer and the default are in metres.
    blnk.t = blnk.t * kCmPerM;

    setup(blnk, counter, report);
    // Flushing after each pass keeps the log holding whole passes if the run is killed at the
    // continue prompt.
    log.flush();
    // Runs after setup, which writes atomic weights into blnk but leaves the entered fields
    // unchanged.
    remember(blnk, d);

    const std::string answer = terminal.ask(" continue [Y/N] ? ");
    // An empty answer counts as continuing; only a leading N or n stops.
    const char ans = answer.empty() ? ' ' : answer.front();
    if (ans == 'N' || ans == 'n') return 0;
  }
}

}  // namespace zantor
