// Relative velocity changes as typed into "Notendetails": what they mean and what they refuse.
#include <gtest/gtest.h>

#include "tools/velocitychange.h"

TEST(VelocityChange, TypedChangesGiveVelocitiesFrom1To127HalvesToEven) {
    struct Case {
        const char* text;
        int before, after;
    };
    // Results are clamped to 1..127 and halves round to even: "*0.5" on 7 gives 3.5, hence 4;
    // "*0,5" on 5 gives 2.5, hence 2. A comma also serves as decimal point.
    const Case cases[] = {
        {"+10", 100, 110}, {"-10", 100, 90},   {" + 5 ", 60, 65},  {"+10", 120, 127}, {"-10", 5, 1},
        {"*0.8", 100, 80}, {"*0,5", 5, 2},     {"*0.5", 7, 4},     {"*2", 100, 127},  {"*0", 90, 1},
        {"80%", 100, 80},  {"50%", 5, 2},      {"50 %", 3, 2},     {"150%", 64, 96},  {"+0.5", 2, 2},
        {"+1.5", 1, 2},    {"-0.5", 3, 2},
    };
    for (const Case& c : cases) {
        // Tags any failure with the typed text.
        SCOPED_TRACE(c.text);
        const auto change = parseVelocityChange(c.text);
        // Ends the test at the first refused text, before change is dereferenced.
        ASSERT_TRUE(change);
        EXPECT_EQ(change->apply(c.before), c.after);
    }
}

TEST(VelocityChange, AnythingElseIsRefused) {
    // Refused: bare numbers, lone signs, doubled or mixed operators, negative factors, exponents,
    // trailing letters and blanks inside a number.
    for (const char* t : {"", "10", "+", "-", "*", "%", "+x", "++10", "*-0.5", "80", "80%%", "1.2.3%", "+10%",
                          "/2", "+1 0", "- 10a", "*1e9"})
        EXPECT_FALSE(parseVelocityChange(t)) << t;
}
