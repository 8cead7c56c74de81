/*
 * Writes the store's histograms as an RZ file. It rejects update options and blank names, trims
 * trailing blanks from the name, builds the file's 32-bit words dated by the local time, and then
 * writes them as big-endian bytes. Failures are reported on the terminal and the call returns. A
 * nonzero id that is not booked is reported, yet the file is still written.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "hbook/messages.hpp"
#include "hbook/rz.hpp"
#include "rz_encoding.hpp"
#include "rz_file.hpp"

namespace hbook {
namespace {

constexpr mode_t new_file_mode = 0644;

std::vector<unsigned char> big_endian_bytes(const std::vector<std::uint32_t>& words) {
    std::vector<unsigned char> bytes;
    bytes.reserve(words.size() * 4);
    for (std::uint32_t w : words)
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<unsigned char>(w >> shift));
    return bytes;
}

// Creates or truncates the file and writes all bytes; false when any step
// fails, and then a partly written regular file is removed.
bool write_file(const std::string& path, const std::vector<unsigned char>& bytes) {
    // O_TRUNC replaces an existing file; the mode is further reduced by the process umask.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, new_file_mode);
    if (fd < 0) return false;
    struct stat info {};
    // Checked before writing, so that a failure removes only a regular file and not a device or
    // FIFO the name leads to.
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A write interrupted by a signal is retried; a zero or failing write ends the loop with
        // done short of the total.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += std::size_t(n);
    }
    // close can report a deferred write error, so its result counts toward success.
    const bool closed = ::close(fd) == 0;
    if (done == bytes.size() && closed) return true;
    if (regular) ::unlink(path.c_str());
    return false;
}

bool asks_for_update(std::string_view option) {
    // A U in either case anywhere in the option asks for update.
    return option.find_first_of("Uu") != std::string_view::npos;
}

}  // namespace

void hrput(const Store& store, std::int32_t id, std::string_view file, std::string_view option,
           std::ostream& terminal) {
    hrput(store, id, file, option, std::time(nullptr), terminal);
}

void hrput(const Store& store, std::int32_t id, std::string_view file, std::string_view option, std::time_t now,
           std::ostream& terminal) {
    if (asks_for_update(option)) {
        report_error(terminal, "HRPUT", "Updating an existing file is not available");
        return;
    }
    const auto last = file.find_last_not_of(' ');
    if (last == std::string_view::npos) {
        // An empty or all-blank name is reported as an open failure before the file system is
        // touched.
        report_error(terminal, "HROPEN", "Cannot open file");
        return;
    }
    std::tm local{};
    localtime_r(&now, &local);
    const auto words = rz::file_words(store.histograms(), id, store.limit_words(), rz::packed_date(local));
    // No words means the selection does not fit in one file, and nothing is written.
    if (!words) {
        report_error(terminal, "HROUT", "Histograms do not fit into one file");
        return;
    }
    if (id != 0 && !store.find(id)) report_error(terminal, "HROUT", "Unknown histogram", id);
    if (!write_file(std::string(file.substr(0, last + 1)), big_endian_bytes(*words)))
        report_error(terminal, "HROPEN", "Cannot open file");
}

}  // namespace hbook
