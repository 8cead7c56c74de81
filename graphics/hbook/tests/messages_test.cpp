/*
 * Checks the exact line written for each message form: an error with an id, an error without one,
 * a warning and a drawing error. An id is right-aligned in eight columns after ID=, and an error
 * without an id still gets ' : ' before the single trailing blank and the newline.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "hbook/messages.hpp"

namespace {

TEST(MessagesTest, EveryFormEndsInOneBlank) {
    struct Case { std::function<void(std::ostream&)> report; std::string line; };
    const Case cases[] = {
        {[](std::ostream& o) { hbook::report_error(o, "HPLOT", "Unknown histogram", 15); },
         " ***** ERROR in HPLOT : Unknown histogram : ID=      15 \n"},
        {[](std::ostream& o) { hbook::report_error(o, "HPLCOM", "HPLCOM must be called after HPLOT"); },
         " ***** ERROR in HPLCOM : HPLCOM must be called after HPLOT :  \n"},
        {[](std::ostream& o) { hbook::report_warning(o, "HBOOK1", "Already existing histogram replaced", 10); },
         " *** WARNING in HBOOK1 : Already existing histogram replaced : ID=      10 \n"},
        {[](std::ostream& o) { hbook::report_drawing_error(o, "IGTABL", "Negative logarithmic axis"); },
         " ***** ERROR in IGTABL : Negative logarithmic axis \n"},
    };
    for (const Case& c : cases) {
        // A fresh stream per case makes each comparison see exactly one line.
        std::ostringstream terminal;
        c.report(terminal);
        EXPECT_EQ(terminal.str(), c.line);
    }
}

}  // namespace
