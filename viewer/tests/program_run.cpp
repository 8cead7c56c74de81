/*
 * Runs a program as a child process whose standard input comes from a scripted answers file and
 * whose stdout and stderr go to transcript files in the given directory. It then collects the exit
 * status and the transcripts and deletes the three files. render_pages has ghostscript turn a
 * PostScript file into greyscale PGM pages, one byte per pixel. GreyPage::ink_in maps centimetres
 * on the centred 18 by 24 cm picture to pixel rows and columns of an A4 page.
 */
#include "program_run.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace viewer::testing {
namespace {

// 72 points per inch divided by 2.54 cm per inch gives about 28.35 points per cm.
constexpr double kPointsPerCm = 72.0 / 2.54;
constexpr double kA4Width = 595.0;  // points
constexpr double kA4Height = 842.0;
constexpr double kPictureWidth = 18.0;  // cm
constexpr double kPictureHeight = 24.0;
// At 36 dots per inch, one pixel spans two points.
constexpr int kDotsPerInch = 36;

// Copies the parent environment. DISPLAY is dropped when display is false, and HOME is always
// dropped so that the caller can point it at the scratch directory.
std::vector<std::string> environment(bool display) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry(*e);
    if (!display && entry.starts_with("DISPLAY=")) continue;
    if (entry.starts_with("HOME=")) continue;
    env.push_back(entry);
  }
  return env;
}

}  // namespace

// The env strings must outlive envp, which points into them. Both are built before fork, so the
// child only uses prepared data.
ProgramRun run_program(const std::filesystem::path& program, const std::filesystem::path& directory,
                       const std::string& answers, bool display) {
  { std::ofstream(directory / "answers.txt") << answers; }
  std::vector<std::string> env = environment(display);
  env.push_back("HOME=" + directory.string());
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    // Exit code 126 marks a failed setup in the child, and 127 marks an execve that returned.
    if (::chdir(directory.c_str()) != 0) ::_exit(126);
    const int in = ::open("answers.txt", O_RDONLY);
    const int out = ::open("transcript.out", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open("transcript.err", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) ::_exit(126);
    ::dup2(in, 0), ::dup2(out, 1), ::dup2(err, 2);
    const std::string path = program.string();
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    ::execve(path.c_str(), argv, envp.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ProgramRun run;
  // A child killed by a signal gives status -1.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = read_file(directory / "transcript.out");
  run.err = read_file(directory / "transcript.err");
  std::filesystem::remove(directory / "answers.txt");
  std::filesystem::remove(directory / "transcript.out");
  std::filesystem::remove(directory / "transcript.err");
  return run;
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Pixel rows count from the top, so y is flipped. For y = 0, bottom = (842 - 24 * 28.35) / 2 ≈
// 80.85 points and row = (842 - 80.85) * 0.5 ≈ 380. For x = 0, left ≈ 42.38 points and the column
// is 21. A larger y gives a smaller row, which is why the loop runs from row(y1) to row(y0).
bool GreyPage::ink_in(double x0, double y0, double x1, double y1) const {
  const double scale = kDotsPerInch / 72.0;
  const double left = (kA4Width - kPictureWidth * kPointsPerCm) / 2.0;
  const double bottom = (kA4Height - kPictureHeight * kPointsPerCm) / 2.0;
  const auto column = [&](double x) { return static_cast<int>((left + x * kPointsPerCm) * scale); };
  const auto row = [&](double y) { return static_cast<int>((kA4Height - bottom - y * kPointsPerCm) * scale); };
  // Pixels outside the page are skipped. Any value below 200 counts as ink.
  for (int r = row(y1); r <= row(y0); ++r)
    for (int c = column(x0); c <= column(x1); ++c)
      if (r >= 0 && r < height && c >= 0 && c < width && pixels[static_cast<std::size_t>(r * width + c)] < 200)
        return true;
  return false;
}

// Ghostscript writes one rendered-N.pgm per page, numbered from 1. The loop reads them until the
// first missing number and deletes each after reading it.
std::vector<GreyPage> render_pages(const std::filesystem::path& postscript) {
  const std::filesystem::path pattern = postscript.parent_path() / "rendered-%d.pgm";
  const std::string command = "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pgmraw -r" + std::to_string(kDotsPerInch) +
                              " -sPAPERSIZE=a4 -o '" + pattern.string() + "' '" + postscript.string() + "'";
  // Paths are wrapped in single quotes for the shell. A non-zero exit status throws.
  if (std::system(command.c_str()) != 0) throw std::runtime_error("gs failed on " + postscript.string());
  std::vector<GreyPage> pages;
  for (int k = 1;; ++k) {
    const std::filesystem::path file = postscript.parent_path() / ("rendered-" + std::to_string(k) + ".pgm");
    if (!std::filesystem::exists(file)) break;
    std::istringstream in(read_file(file));
    std::string magic;
    int maxval = 0;
    GreyPage page;
    in >> magic >> std::ws;
    while (in.peek() == '#') in.ignore(1 << 20, '\n');
    in >> page.width >> page.height >> maxval;
    // Skips the single whitespace byte that separates the header from the raw pixel bytes.
    in.get();
    page.pixels.resize(static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height));
    in.read(reinterpret_cast<char*>(page.pixels.data()), static_cast<std::streamsize>(page.pixels.size()));
    pages.push_back(std::move(page));
    std::filesystem::remove(file);
  }
  return pages;
}

}  // namespace viewer::testing
