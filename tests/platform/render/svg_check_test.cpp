/*
 * Runs a table of SVG texts through SvgCheck::Check and compares the verdict, the size it reports
 * and the reason it gives for a refusal. The texts are built in memory, partly by cutting two
 * shared strings at counted offsets, so no sprite file, window or renderer takes part. One loop
 * handles accepted and refused rows alike, and the expected width of a row decides which of the
 * two it is.
 */
#include "platform/render/svg_check.h"

#include <gtest/gtest.h>

#include <string>

using namespace sb;

namespace {

// Must end exactly at the closing bracket of the tag: one row drops the last character to leave
// the <svg> tag open, and others append text that has to land inside the element.
const std::string kHead =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 160 44" width="160" height="44">)";
// Built from kHead, so it has to be defined after it. Rows cut this text by counting characters:
// kHead.size() + 12 stops just after the opening quote of x in <rect>, and size() - 7 removes
// "</svg>" with its newline. Changing the indentation, the first attribute or the ending moves
// those cuts.
const std::string kWhole =
    kHead + "\n  <rect x=\"1\" y=\"1\" width=\"10\" height=\"10\"/>\n</svg>\n";

}  // namespace

TEST(SvgCheckTest, OnlyAWholeDocumentWithAPositiveSizeGetsThrough) {
    // The text is a std::string rather than a C string so that the row with a zero byte keeps what
    // follows that byte.
    struct Case {
        const char* what;
        std::string text;
        float width, height;  // 0: refused
        const char* why;      // part of the reason given
    };
    // Accepted rows also pin how numbers are read: "12px" gives 12 and "3.5e1" gives 35. Refused
    // ones probe limits: 1e39 is beyond the largest float (about 3.4e38), and seventy zeros before
    // a 2 still mean 2 but take 71 characters. For coordinates, 999999 passes while 6801813 and
    // 2e9 do not.
    const Case cases[] = {
        {"a whole sprite", kWhole, 160, 44, ""},
        {"a declaration, comments and character data",
         "<?xml version=\"1.0\"?>\n<!-- art -->\n<!DOCTYPE svg>\n<svg viewBox='0,0,8,4'>"
         "<style><![CDATA[ rect { fill: red } ]]></style><g><!-- x --></g></svg>\n<!-- end -->",
         8, 4, ""},
        {"width and height without a viewBox",
         R"(<svg width="12px" height="3.5e1"><rect width="1" height="1"/></svg>)", 12, 35, ""},
        {"an empty root", R"(<svg viewBox="0 0 5 6"/>)", 5, 6, ""},
        // Cut short: the image library leaks when the cut falls inside the <svg> tag.
        {"cut inside the svg tag", kHead.substr(0, kHead.size() - 1), 0, 0,
         "ends inside the tag <svg>"},
        {"cut inside a child tag", kWhole.substr(0, kHead.size() + 12), 0, 0,
         "ends inside the tag <rect>"},
        {"cut before the end of the root", kWhole.substr(0, kWhole.size() - 7), 0, 0,
         "ends inside <svg>"},
        {"cut inside a quoted value", kHead.substr(0, 60), 0, 0, "ends inside the tag <svg>"},
        {"cut just after a '<'", kHead + "<", 0, 0, "ends inside a tag"},
        {"cut inside a comment", kHead + "<!-- a", 0, 0, "ends inside a comment"},
        {"empty", "", 0, 0, "no <svg> element"},
        {"a zero byte", kHead + std::string(1, '\0') + "</svg>", 0, 0, "zero byte"},
        // Well-formed, but the library would find no positive size and leak.
        {"a negative width", R"(<svg viewBox="0 0 4 4" width="-4" height="4"></svg>)", 0, 0,
         "its width is not a positive number"},
        {"a zero height", R"(<svg width="4" height="0"></svg>)", 0, 0, "its height"},
        {"a percentage", R"(<svg width="100%" height="4"></svg>)", 0, 0, "its width"},
        {"a hexadecimal width", R"(<svg width="0x10" height="4"></svg>)", 0, 0, "its width"},
        {"a size that overflows", R"(<svg width="1e39" height="4"></svg>)", 0, 0, "its width"},
        {"no size at all", R"(<svg xmlns="http://www.w3.org/2000/svg"></svg>)", 0, 0, "no size"},
        {"a viewBox of three numbers", R"(<svg viewBox="0 0 4"></svg>)", 0, 0, "viewBox"},
        {"a viewBox of no width", R"(<svg viewBox="0 0 0 4"></svg>)", 0, 0, "viewBox"},
        // The library reads a leading space as a zero, and shifts the numbers after it.
        {"a viewBox that starts with a space", R"(<svg viewBox=" 0 0 2 20"></svg>)", 0, 0,
         "viewBox"},
        {"a number longer than the library reads",
         "<svg viewBox=\"0 0 " + std::string(70, '0') + "2 4\"></svg>", 0, 0, "viewBox"},
        {"a width given twice", R"(<svg viewBox="0 0 4 4" width="4" width="-1"></svg>)", 0, 0,
         "twice"},
        {"a nested svg that would resize the picture",
         R"(<svg viewBox="0 0 4 4"><svg width="-1"/></svg>)", 0, 0, "an <svg> inside"},
        // A bracket inside markup would make the library see other tags than these.
        {"a bracket in a comment", R"(<svg viewBox="0 0 4 4"><!-- > <svg width="-1"> --></svg>)", 0,
         0, "a bracket inside a comment"},
        {"a bracket in a value", R"(<svg viewBox="0 0 4 4" id="a>b"></svg>)", 0, 0, "a bracket"},
        {"mismatched tags", R"(<svg viewBox="0 0 4 4"><g></svg></g>)", 0, 0, "</svg> closes <g>"},
        {"another root", R"(<html><svg viewBox="0 0 4 4"/></html>)", 0, 0,
         "root element is <html>"},
        {"a second element after the root", R"(<svg viewBox="0 0 4 4"/><svg viewBox="0 0 4 4"/>)",
         0, 0, "a second element"},
        {"text before the root", "hello <svg viewBox=\"0 0 4 4\"/>", 0, 0, "text outside"},
        {"an unquoted value", R"(<svg viewBox=0></svg>)", 0, 0, "is not quoted"},
        {"a value without =", R"(<svg viewBox></svg>)", 0, 0, "without a value"},
        // The rasterizer takes seconds over a shape millions of units across.
        {"a path millions of units across",
         R"(<svg viewBox="0 0 190 200"><path d="M0 110 C68 110 6801813 1 5118 9 Z"/></svg>)", 0, 0,
         "a number beyond a million in attribute d of <path>"},
        {"a coordinate with a large exponent", R"(<svg viewBox="0 0 4 4"><rect x="2e9"/></svg>)", 0,
         0, "a number beyond a million in attribute x"},
        {"colours and ordinary coordinates",
         R"(<svg viewBox="0 0 4 4"><path d="M999999 0 l-1.5e2 2" fill="#999999"/></svg>)", 4, 4,
         ""},
        {"a document type with its own definitions",
         "<!DOCTYPE svg [ <!ENTITY a \"b\"> ]><svg viewBox=\"0 0 4 4\"/>", 0, 0, "declaration"},
    };
    for (const auto& c : cases) {
        // Names the row in each failure below, since all rows share the same lines.
        SCOPED_TRACE(c.what);
        SvgCheck::Result r = SvgCheck::Check(c.text);
        EXPECT_EQ(r.ok, c.width > 0) << r.why;
        // Branches on what the row expects, not on r.ok, so a wrong verdict still gets its size or
        // reason checked and printed.
        if (c.width > 0) {
            EXPECT_FLOAT_EQ(r.width, c.width);
            EXPECT_FLOAT_EQ(r.height, c.height);
        } else {
            // A substring match leaves the rest of the message free to change. An empty string is
            // found in any text, so a refused row needs a non-empty reason to test anything here.
            EXPECT_NE(r.why.find(c.why), std::string::npos) << r.why;
        }
    }
}
