/*
 * Implements the scratch-directory harness. The constructor creates a unique directory under the
 * system temporary path, and the destructor removes it with everything inside, ignoring errors.
 * run passes the input through a file and runs the program through the shell with all three
 * streams redirected to files in that directory. It then reads those files back and deletes them,
 * so the next run starts without them. run_until_killed instead talks to the program over pipes
 * and kills it once the expected prompt count has been seen. read_file, write_file and lines_of
 * are the byte-exact file and line helpers used around both paths.
 */
#include "run_zantor.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zantor_test {

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zantor-test.XXXXXX").string();
  // mkdtemp replaces the XXXXXX in the buffer in place, so the buffer must be writable and
  // afterwards holds the real directory name.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

Transcript ScratchDir::run(const std::string& input) const {
  write_file(path_ / "stdin.txt", input);
  // Changing into the directory first makes the program's relative files, such as the one log()
  // names, land there. ZANTOR_PROGRAM must be a string literal, because it is joined to the
  // neighbouring literals at compile time.
  const std::string command = "cd '" + path_.string() + "' && '" ZANTOR_PROGRAM "' <stdin.txt >stdout.txt 2>stderr.txt";
  const int raw = std::system(command.c_str());
  Transcript t;
  // A normal exit gives its exit code; a death by signal gives -1.
  t.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  t.out = read_file(path_ / "stdout.txt");
  t.err = read_file(path_ / "stderr.txt");
  // Deleting the stream files leaves only what the program itself created, such as its log.
  for (const char* name : {"stdin.txt", "stdout.txt", "stderr.txt"}) std::filesystem::remove(path_ / name);
  return t;
}

namespace {

// Searching resumes one character after each hit, so overlapping matches count: "aa" occurs twice
// in "aaa".
int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

std::string ScratchDir::run_until_killed(const std::string& input, const std::string& prompt, int n) const {
  int to_child[2], from_child[2];
  if (::pipe(to_child) != 0 || ::pipe(from_child) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = ::fork();
  // The child takes its standard input from the first pipe and its standard output into the
  // second; standard error stays shared with the test. All four original descriptors are closed,
  // so only those two remain.
  if (pid == 0) {
    ::dup2(to_child[0], STDIN_FILENO);
    ::dup2(from_child[1], STDOUT_FILENO);
    for (int fd : {to_child[0], to_child[1], from_child[0], from_child[1]}) ::close(fd);
    // argv[0] is "zantor"; if chdir or execl fails, the child ends with status 127.
    if (::chdir(path_.c_str()) == 0) ::execl(ZANTOR_PROGRAM, "zantor", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(to_child[0]);
  ::close(from_child[1]);
  // The whole answer script is written before any output is read.
  if (::write(to_child[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) {
    throw std::runtime_error("write failed");
  }
  std::string out;
  char chunk[4096];
  // Reading stops when the output ends with the prompt and the prompt has appeared exactly n
  // times, meaning the program sits at its n-th prompt. It also stops at end of file or a read
  // error. With prompt "> " and n = 2, the output "> 1\n> " stops the loop.
  while (!(out.ends_with(prompt) && count_of(out, prompt) == n)) {
    const ssize_t got = ::read(from_child[0], chunk, sizeof chunk);
    if (got <= 0) break;
    out.append(chunk, static_cast<std::size_t>(got));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  ::close(to_child[1]);
  ::close(from_child[0]);
  return out;
}

// Copies the file byte for byte; a file that cannot be opened yields an empty string.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_file(const std::filesystem::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// getline drops each '\n' and keeps any '\r'. A final line without a newline is kept, and a
// trailing newline adds no empty line.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace zantor_test
