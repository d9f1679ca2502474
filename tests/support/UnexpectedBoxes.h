#pragma once

// A modal box nobody answers holds a window test until ctest's timeout, and
// a test binary run by hand for ever. So every box a test has not said it
// expects fails that test at once, quoting the box's words, and is closed,
// so that the test runs on to its end.

#include <string>

class QWidget;

namespace quorvel::testing {

// Watches every window the application shows from now on; called once, by
// the tests' main, after the application is made.
void WatchForUnexpectedBoxes();

// While one lives, the boxes the window opens are the test's own to answer:
// a test that expects a box holds one for as long as the box may come.
class AnswersBoxes {
public:
    AnswersBoxes();
    ~AnswersBoxes();
    AnswersBoxes(const AnswersBoxes&) = delete;
    AnswersBoxes& operator=(const AnswersBoxes&) = delete;
};

// What a box says, as a failure quotes it: its title and its text.
std::string BoxWords(const QWidget& box);

} // namespace quorvel::testing
