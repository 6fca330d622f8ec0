// Windows made from a row of a table: the window keeps its own copy of the row, so it does
// not depend on where or how long the table lives.

#include "StageFixture.h"
#include "frame/ActivityForm.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

struct RoundsRow {
    const char* name;
    int rounds;
};

class RoundsWindow : public ActivityForm {
public:
    RoundsWindow(AppContext& app, const RoundsRow& row)
        : ActivityForm(app, QString::fromUtf8(row.name))
        , row_(row)
    {
    }
    const RoundsRow row_;
};

TEST(WindowRows, AWindowOpensWithItsRowAfterTheRowWentOutOfScope)
{
    StageFixture fx;
    {
        const RoundsRow row{.name = "FrmRounds", .rounds = 3};
        fx.windows.add(windowOfRow<RoundsWindow>(row));
    }
    // Something else takes the row's old place on the stack before the window is made.
    volatile RoundsRow other{.name = "FrmOther", .rounds = 9};
    (void)other;
    auto* window = fx.windows.open<RoundsWindow>(QStringLiteral("FrmRounds"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->row_.rounds, 3);
    EXPECT_EQ(window->objectName(), QStringLiteral("FrmRounds"));
}

} // namespace
