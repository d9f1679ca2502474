#include "shell/Credits.h"
#include "shell/RulesText.h"
#include "shell/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace quorvel {
namespace {

// Splits at every CR LF; the piece after the last one is returned too, so a
// text that ends in CR LF gives an empty last piece.
std::vector<std::string> SplitCrLf(const std::string& text)
{
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find("\r\n", start);
        if (end == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 2;
    }
}

std::size_t LeadingBlanks(const std::string& line)
{
    const auto first = line.find_first_not_of(' ');
    return first == std::string::npos ? line.size() : first;
}

bool Blank(const std::string& line) { return LeadingBlanks(line) == line.size(); }

// The sections' labels, in the order the player reads them.
const std::vector<std::string> kSectionLabels = {
    "Free cells:", "Foundations:", "Tableau:", "Jokers:", "Mouse Buttons:", "Dragging:",
    "Undo:", "Redo:", "Mark/Undo Mark:", "Deal:", "Redeal:", "Exit:", "Help:"};

// The rules as the text box shows them, one entry a line.
class RulesTextLines : public ::testing::Test {
protected:
    RulesTextLines()
    {
        lines = SplitCrLf(text);
        // Every line ends with CR LF, so the split leaves one empty piece.
        if (!lines.empty() && lines.back().empty())
            lines.pop_back();
    }

    // The index of the only line that reads `words` once its blanks are
    // trimmed, or -1 when there is none or more than one.
    int OnlyLineReading(const std::string& words, int from = 0) const
    {
        int found = -1;
        for (int i = from; i < static_cast<int>(lines.size()); ++i) {
            const std::string& line = lines[i];
            if (line.substr(std::min(LeadingBlanks(line), line.size())) == words) {
                if (found >= 0)
                    return -1;
                found = i;
            }
        }
        return found;
    }

    int LabelLine(const std::string& label) const
    {
        for (int i = 0; i < static_cast<int>(lines.size()); ++i)
            if (lines[i].rfind(label, 0) == 0)
                return i;
        return -1;
    }

    bool IsCentredTitle(int i) const
    {
        return i == 0 || i == OnlyLineReading("How to Move Cards Around the Board")
               || i == OnlyLineReading("Other Menu Items") || i == static_cast<int>(lines.size()) - 2;
    }

    // The lines that follow a section's label line up to the next line at the
    // left margin or the next centred title, without empty ones.
    std::vector<std::string> Continuation(int labelLine) const
    {
        std::vector<std::string> body;
        for (int i = labelLine + 1; i < static_cast<int>(lines.size()) - 1; ++i) {
            if (IsCentredTitle(i) || (!lines[i].empty() && lines[i][0] != ' '))
                break;
            if (!Blank(lines[i]))
                body.push_back(lines[i]);
        }
        return body;
    }

    const std::string text = RulesText();
    std::vector<std::string> lines;
};

TEST_F(RulesTextLines, Has104LinesEachEndedByCrLfAndAtMost73Wide)
{
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << "the last line has no line break";
    EXPECT_EQ(lines.size(), 104u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), 73u) << "line " << i + 1 << " is too wide: " << lines[i];
        EXPECT_EQ(lines[i].find_first_of("\r\n\t"), std::string::npos)
            << "line " << i + 1 << " holds a stray line break or tab";
    }
}

TEST_F(RulesTextLines, SectionLabelsStandAtTheLeftMarginInOrder)
{
    std::vector<std::string> found;
    for (const std::string& line : lines)
        for (const std::string& label : kSectionLabels)
            if (line.rfind(label, 0) == 0)
                found.push_back(label);
    EXPECT_EQ(found, kSectionLabels);

    const int leadIn = OnlyLineReading("The rules for moving cards are as follows:");
    ASSERT_GE(leadIn, 0);
    EXPECT_EQ(LeadingBlanks(lines[leadIn]), 0u);
    EXPECT_LT(leadIn, LabelLine("Free cells:"));
    EXPECT_LT(LabelLine("Jokers:"), OnlyLineReading("How to Move Cards Around the Board"));
    EXPECT_LT(OnlyLineReading("How to Move Cards Around the Board"), LabelLine("Mouse Buttons:"));
    EXPECT_LT(LabelLine("Mark/Undo Mark:"), OnlyLineReading("Other Menu Items"));
    EXPECT_LT(OnlyLineReading("Other Menu Items"), LabelLine("Deal:"));
}

// The box shows the rules in a fixed-width font, so a section reads as one
// block only when the words after its label and every line under it start in
// the same column.
TEST_F(RulesTextLines, EachSectionsTextStartsInOneColumn)
{
    for (const std::string& label : kSectionLabels) {
        const int at = LabelLine(label);
        ASSERT_GE(at, 0) << label;
        std::set<std::size_t> starts;
        const auto after = lines[at].find_first_not_of(' ', label.size());
        if (after != std::string::npos)
            starts.insert(after);
        for (const std::string& line : Continuation(at))
            starts.insert(LeadingBlanks(line));
        EXPECT_FALSE(starts.empty()) << label << " has no text";
        EXPECT_EQ(starts.size(), 1u) << "the text of " << label << " is ragged";
    }
}

TEST(Credits, AreFiveLinesJoinedByCrLf)
{
    const std::string credits = Credits();
    const std::vector<std::string> lines = SplitCrLf(credits);
    ASSERT_EQ(lines.size(), 5u) << credits;
    const std::string expected[] = {
        std::string("Quorvel by ") + settings::kAuthorName,
        std::string(9, ' ') + (settings::kHasContactAddress ? settings::kContactAddress : settings::kReportingGuide),
        std::string(16, ' ') + "<><><><>",
        std::string(8, ' ') + "Thanks to " + settings::kCardLibraryAuthor,
        "For His Card Library",
    };
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(lines[i], expected[i]) << "credit line " << i + 1;
}

} // namespace
} // namespace quorvel
