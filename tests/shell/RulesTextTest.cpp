#include "shell/Credits.h"
#include "shell/RulesText.h"
#include "shell/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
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

TEST_F(RulesTextLines, Has101LinesEachEndedByCrLfAndAtMost73Wide)
{
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << "the last line has no line break";
    EXPECT_EQ(lines.size(), 101u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), 73u) << "line " << i + 1 << " is too wide: " << lines[i];
        EXPECT_EQ(lines[i].find_first_of("\r\n\t"), std::string::npos)
            << "line " << i + 1 << " holds a stray line break or tab";
    }
}

TEST_F(RulesTextLines, TitlesAndHeadingsAreCentredWithTheirBlanks)
{
    ASSERT_EQ(lines.size(), 101u);
    struct Case {
        int line;
        std::string words;
        std::size_t blanks;
    };
    const Case cases[] = {
        {0, "How to Play Quorvel", 22},
        {OnlyLineReading("How to Move Cards Around the Board"), "How to Move Cards Around the Board", 19},
        {OnlyLineReading("Other Menu Items"), "Other Menu Items", 28},
        {99, "How to Play Quorvel", 27},
    };
    for (const Case& c : cases) {
        ASSERT_GE(c.line, 0) << "no single line reads \"" << c.words << "\"";
        EXPECT_EQ(lines[c.line], std::string(c.blanks, ' ') + c.words) << "line " << c.line + 1;
    }
    EXPECT_EQ(lines[100], "   ") << "the last line is three blanks";
}

TEST_F(RulesTextLines, SectionLabelsStandAtTheLeftMarginInOrder)
{
    const std::vector<std::string> expected = {
        "Free cells:", "Foundations:", "Tableau:", "Jokers:", "Mouse Buttons:", "Dragging:",
        "Undo:", "Mark/Undo Mark:", "Deal:", "Redeal:", "Exit:", "Help:"};
    std::vector<std::string> found;
    for (const std::string& line : lines)
        for (const std::string& label : expected)
            if (line.rfind(label, 0) == 0)
                found.push_back(label);
    EXPECT_EQ(found, expected);

    const int leadIn = OnlyLineReading("The rules for moving cards are as follows:");
    ASSERT_GE(leadIn, 0);
    EXPECT_EQ(LeadingBlanks(lines[leadIn]), 0u);
    EXPECT_LT(leadIn, LabelLine("Free cells:"));
    EXPECT_LT(LabelLine("Jokers:"), OnlyLineReading("How to Move Cards Around the Board"));
    EXPECT_LT(OnlyLineReading("How to Move Cards Around the Board"), LabelLine("Mouse Buttons:"));
    EXPECT_LT(LabelLine("Mark/Undo Mark:"), OnlyLineReading("Other Menu Items"));
    EXPECT_LT(OnlyLineReading("Other Menu Items"), LabelLine("Deal:"));
}

TEST_F(RulesTextLines, SectionBodiesKeepTheirIndent)
{
    struct Case {
        std::string label;
        std::size_t bodyColumn;   // 0: the body starts on the next line
        std::size_t indent;       // blanks before every later body line
    };
    const Case cases[] = {
        {"Free cells:", 0, 11},    {"Foundations:", 0, 11}, {"Tableau:", 0, 11},
        {"Jokers:", 0, 11},        {"Mouse Buttons:", 0, 11}, {"Dragging:", 12, 11},
        {"Undo:", 12, 11},         {"Mark/Undo Mark:", 0, 10}, {"Deal:", 11, 10},
        {"Redeal:", 11, 10},       {"Exit:", 11, 10},        {"Help:", 11, 10},
    };
    for (const Case& c : cases) {
        const int at = LabelLine(c.label);
        ASSERT_GE(at, 0) << c.label;
        const std::string& labelLine = lines[at];
        if (c.bodyColumn == 0) {
            EXPECT_EQ(labelLine, c.label) << "the body under " << c.label << " starts on the next line";
        } else {
            // Columns count from 1: the body's first letter stands in bodyColumn.
            EXPECT_EQ(labelLine.find_first_not_of(' ', c.label.size()), c.bodyColumn - 1)
                << labelLine;
        }
        const std::vector<std::string> body = Continuation(at);
        if (c.bodyColumn == 0) {
            EXPECT_FALSE(body.empty()) << c.label << " has no body";
        }
        for (const std::string& line : body)
            EXPECT_EQ(LeadingBlanks(line), c.indent) << "under " << c.label << ": " << line;
    }
}

TEST_F(RulesTextLines, MouseButtonsHasItsThreeEntriesEachSetApart)
{
    const int section = LabelLine("Mouse Buttons:");
    ASSERT_GE(section, 0);
    int previous = section;
    for (const std::string entry : {"Left mouse:", "Right mouse:", "Double click:"}) {
        const auto at = std::find_if(lines.begin() + previous + 1, lines.end(), [&](const std::string& line) {
            return line.rfind(std::string(11, ' ') + entry, 0) == 0;
        });
        ASSERT_NE(at, lines.end()) << entry << " missing or not indented by eleven";
        const int index = static_cast<int>(at - lines.begin());
        if (entry != std::string("Left mouse:")) {
            EXPECT_TRUE(lines[index - 1].empty()) << "no empty line before " << entry;
        }
        previous = index;
    }
    EXPECT_LT(previous, LabelLine("Dragging:"));
}

TEST_F(RulesTextLines, EmptyLinesFallWhereTheLayoutWantsThem)
{
    ASSERT_EQ(lines.size(), 101u);
    // Only true empty lines separate; a line of blanks would look the same
    // to the player but is not one.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        EXPECT_TRUE(lines[i].empty() || !Blank(lines[i])) << "line " << i + 1 << " holds only blanks";

    const int moveHeading = OnlyLineReading("How to Move Cards Around the Board");
    const int menuHeading = OnlyLineReading("Other Menu Items");
    ASSERT_GE(moveHeading, 2);
    ASSERT_GE(menuHeading, 3);

    // Two empty lines in a row only before the second heading.
    for (int i = 1; i < static_cast<int>(lines.size()); ++i) {
        if (lines[i].empty() && lines[i - 1].empty()) {
            EXPECT_EQ(i, menuHeading - 1) << "two empty lines end at line " << i + 1;
        }
    }
    EXPECT_TRUE(lines[menuHeading - 1].empty() && lines[menuHeading - 2].empty());
    EXPECT_TRUE(lines[moveHeading - 1].empty());
    for (int heading : {0, moveHeading, menuHeading})
        EXPECT_TRUE(lines[heading + 1].empty()) << "no empty line after line " << heading + 1;

    const int leadIn = OnlyLineReading("The rules for moving cards are as follows:");
    ASSERT_GE(leadIn, 1);
    EXPECT_TRUE(lines[leadIn - 1].empty());
    EXPECT_TRUE(lines[leadIn + 1].empty());

    // The four rule sections run on without a break.
    for (int i = LabelLine("Free cells:"); i < moveHeading - 1; ++i)
        EXPECT_FALSE(lines[i].empty()) << "empty line " << i + 1 << " inside the rule sections";

    for (const std::string label : {"Dragging:", "Undo:", "Mark/Undo Mark:", "Redeal:", "Exit:", "Help:"})
        EXPECT_TRUE(lines[LabelLine(label) - 1].empty()) << "no empty line before " << label;
    for (const std::string label : {"Mouse Buttons:", "Deal:"})
        EXPECT_EQ(LabelLine(label) - 2, label == std::string("Deal:") ? menuHeading : moveHeading)
            << label << " does not follow its heading after one empty line";

    EXPECT_EQ(LabelLine("Help:"), 98) << "the closing title does not follow Help: directly";
}

TEST(Credits, AreFiveLinesJoinedByCrLf)
{
    const std::string credits = Credits();
    const std::vector<std::string> lines = SplitCrLf(credits);
    ASSERT_EQ(lines.size(), 5u) << credits;
    const std::string expected[] = {
        std::string("Quorvel by ") + settings::kAuthorName,
        std::string(9, ' ') + settings::kContactAddress,
        std::string(16, ' ') + "<><><><>",
        std::string(8, ' ') + "Thanks to " + settings::kCardLibraryAuthor,
        "For His Card Library",
    };
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(lines[i], expected[i]) << "credit line " << i + 1;
}

} // namespace
} // namespace quorvel
