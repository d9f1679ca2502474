#pragma once

#include <QSize>
#include <QString>

namespace quorvel::testing {

// A device pixel ratio is fixed when the program starts, so a test that
// needs a ratio of two runs itself again in a program started at one: the
// same test, which finds itself there by AtRatioTwo.
bool AtRatioTwo();

// Runs the tests the GoogleTest filter names in a program started at a ratio
// of two, on one offscreen screen of `devicePixels`, and fails the calling
// test, with that program's output, unless they all ran and passed.
void RunAtRatioTwo(const QString& filter, QSize devicePixels);

} // namespace quorvel::testing
