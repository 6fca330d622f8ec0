// The main menu: hover pictures of the six areas, choosing an area, F1, and the ways the
// program ends.

#include "ShellHarness.h"
#include "StageFixture.h"
#include "shell/windows/FrmChoose.h"
#include "shell/windows/ShellWindows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A data folder with only the marker: the menu pictures are optional for the rules here.
struct MenuData {
    // Each MenuData gets its own temporary folder; it is removed when the object goes away.
    QTemporaryDir dir;
    MenuData(bool withMarker = true)
    {
        // kc is created even without the marker, so only the marker's presence differs between the
        // two cases.
        QDir(dir.path()).mkpath(QStringLiteral("kc"));
        if (withMarker) {
            // An empty marker file is enough; the QFile closes when it leaves scope, leaving a
            // zero-length file behind.
            QFile marker(dir.path() + QStringLiteral("/kc/课程.mdb"));
            marker.open(QIODevice::WriteOnly);
        }
    }
};

// data is declared before fx, and members are built in declaration order, so the folder exists
// before StageFixture is made on its path.
struct MainMenu {
    MenuData data;
    StageFixture fx;
    FrmChoose* menu = nullptr;

    explicit MainMenu(QSize size = QSize(1024, 768), bool withMarker = true, bool stretch = false)
        : data(withMarker)
        , fx(data.dir.path(), size)
    {
        fx.stage.setStretch(stretch);
        registerShellWindows(fx.windows);
        // FrmMulu and FrmHelp are stubs, so choosing an area or pressing F1 has a window to open.
        for (const char* name : {"FrmMulu", "FrmHelp"})
            fx.windows.add(windowOf<StubWindow>(QString::fromLatin1(name)));
        menu = fx.windows.open<FrmChoose>(QStringLiteral("FrmChoose"));
    }

    bool highlighted(const ControlArray<Image>& pair) const
    {
        // Element 0 is the highlighted picture and element 1 the normal one; a pair counts as
        // highlighted only when the first shows and the second is hidden.
        return pair[0].Visible() && !pair[1].Visible();
    }
    int highlightedCount() const
    {
        int n = 0;
        for (const auto& area : menu->areas())
            n += highlighted(*area.pictures);
        return n;
    }
};

TEST(MainMenu, HoverHighlightsUntilTheBackgroundIsCrossed)
{
    MainMenu m;
    ASSERT_NE(m.menu, nullptr);
    EXPECT_EQ(m.highlightedCount(), 0);

    // Hovering the normal picture, element 1, is what swaps in the highlighted one.
    m.fx.moveTo(&m.menu->ImgYY[1]);
    EXPECT_TRUE(m.highlighted(m.menu->ImgYY));
    EXPECT_EQ(m.highlightedCount(), 1);

    // Straight from one picture onto another: both stay highlighted.
    m.fx.moveTo(&m.menu->ImgSX[1]);
    EXPECT_TRUE(m.highlighted(m.menu->ImgYY));
    EXPECT_TRUE(m.highlighted(m.menu->ImgSX));

    // Only crossing the window background clears the highlights, and it clears all of them at
    // once.
    m.fx.moveToAt(m.menu, QPoint(300, 700)); // the window background
    EXPECT_EQ(m.highlightedCount(), 0);
}

TEST(MainMenu, ActivationShowsEveryPairNormal)
{
    MainMenu m;
    m.fx.moveTo(&m.menu->ImgJY[1]);
    ASSERT_TRUE(m.highlighted(m.menu->ImgJY));
    // Opening FrmHelp and unloading it hands activation back to the menu, and that alone must
    // reset the pairs.
    Form* help = m.fx.windows.open(QStringLiteral("FrmHelp"));
    help->Unload(); // the menu is activated again
    EXPECT_EQ(m.highlightedCount(), 0);
}

struct AreaCase {
    int pair;
    const char16_t* area;
};

class MainMenuAreas : public ::testing::TestWithParam<AreaCase> {};

TEST_P(MainMenuAreas, EitherPictureChoosesTheAreaAndOpensTheCatalogue)
{
    // A fresh menu is built for each element, so clicking element 1 is tested without an earlier
    // hover.
    for (int element : {0, 1}) {
        MainMenu m;
        auto& pair = *m.menu->areas()[GetParam().pair].pictures;
        // Element 0 is hidden until hovered, so the pointer is moved onto the pair first to make
        // it clickable.
        if (element == 0) m.fx.moveTo(&pair[1]); // shows the highlighted picture under the pointer
        ASSERT_TRUE(pair[element].Visible());
        m.fx.click(&pair[element]);
        EXPECT_EQ(m.fx.app.CurrentArea, QString::fromUtf16(GetParam().area));
        ASSERT_NE(m.fx.windows.find(QStringLiteral("FrmMulu")), nullptr);
        EXPECT_EQ(m.fx.stage.top()->name(), QStringLiteral("FrmMulu"));
    }
}

// The pair index follows the menu's order of areas, from 语言 at 0 to 记忆力训练 at 5.
INSTANTIATE_TEST_SUITE_P(SixAreas, MainMenuAreas,
                         ::testing::Values(AreaCase{0, u"语言"}, AreaCase{1, u"数学"},
                                           AreaCase{2, u"认知"}, AreaCase{3, u"填色"},
                                           AreaCase{4, u"手眼协调"}, AreaCase{5, u"记忆力训练"}));

TEST(MainMenu, F1OpensTheHelpWindowOnce)
{
    MainMenu m;
    m.fx.keyUp(Qt::Key_F1);
    Form* help = m.fx.windows.find(QStringLiteral("FrmHelp"));
    ASSERT_NE(help, nullptr);
    // Bringing the menu back to the front lets the second F1 reach it while FrmHelp is still
    // loaded.
    m.fx.stage.showForm(m.menu);
    m.fx.keyUp(Qt::Key_F1);
    EXPECT_EQ(m.fx.windows.find(QStringLiteral("FrmHelp")), help);
    // One "open FrmHelp" log line shows that the second F1 reused the window instead of opening a
    // new one.
    EXPECT_EQ(m.fx.services.logLines.count(QStringLiteral("open FrmHelp")), 1);
}

TEST(MainMenu, BackPictureAndClosingTheStageEndTheProgramWithStatusZero)
{
    {
        MainMenu m;
        m.fx.click(m.menu->ImgBack);
        // The back picture ends the program with status 0 and unloads every form.
        EXPECT_EQ(m.fx.services.quitStatuses, std::vector<int>{0});
        EXPECT_TRUE(m.fx.stage.forms().empty());
    }
    {
        MainMenu m;
        m.fx.stage.close();
        EXPECT_EQ(m.fx.services.quitStatuses, std::vector<int>{0});
    }
}

TEST(MainMenu, WithoutTheDataMarkerTheProgramEndsWithAMessageNamingTheFolder)
{
    // The menu is built without the marker; the program is then expected to end while the menu is
    // being set up.
    MainMenu m(QSize(1024, 768), false);
    ASSERT_EQ(m.fx.services.quitStatuses.size(), 1u);
    // The status must not be 0; CourseStoreTest expects 2 from EndForMissingDataFolder.
    EXPECT_NE(m.fx.services.quitStatuses[0], 0);
    ASSERT_FALSE(m.fx.services.warnings.isEmpty());
    // The warnings are joined first, so the folder path may appear in any one of them.
    EXPECT_TRUE(m.fx.services.warnings.join(QLatin1Char('\n')).contains(m.data.dir.path()));
}

// The animation moves once more by the horizontal factor, but never beyond its place: left
// of the divider, which stays where the design has it, with the design's gap between them,
// and whole on the window.
struct AnimationCase {
    // The screen size and the stretch setting under which the menu is laid out.
    QSize screen;
    bool stretch;
};

class AnimationPlace : public ::testing::TestWithParam<AnimationCase> {};

TEST_P(AnimationPlace, TheAnimationStaysLeftOfTheDividerAndOnTheWindow)
{
    const AnimationCase c = GetParam();
    MainMenu m(c.screen, true, c.stretch);
    ASSERT_NE(m.menu, nullptr);
    const float sx = m.fx.app.ScaleX;
    const QRect gif = m.menu->Gif89a1->geometry();
    const QRect divider = m.menu->Frame1->geometry();
    // The divider keeps its design place scaled by ScaleX: at a ScaleX of 1.25 its Left must be
    // 9000.
    EXPECT_NEAR(m.menu->Frame1->Left(), 7200 * sx, 1e-2) << "the divider stays in its place";
    // 1065 twips between the animation and the divider in the design, 71 pixels.
    EXPECT_GE(divider.left() - gif.right(), int(71 * sx) - 1);
    // The animation's bottom edge must stay on the window, even on tall screens where moving it
    // down would push it further.
    EXPECT_LE(gif.bottom(), m.menu->height());
    EXPECT_GE(m.menu->Gif89a1->Left(), 1440 * sx - 1e-2) << "never moved back left";
    EXPECT_GE(m.menu->Gif89a1->Top(), 3240 * m.fx.app.ScaleY - 1e-2);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, AnimationPlace,
    ::testing::Values(AnimationCase{{1024, 768}, false}, AnimationCase{{1280, 1024}, false},
                      AnimationCase{{1366, 768}, true}, AnimationCase{{1920, 1080}, false},
                      AnimationCase{{1920, 1080}, true}, AnimationCase{{2880, 2160}, false}));

// At 1280x1024 the animation's Top is expected to be 3240 × 1.25 × 1.25 = 5062.5.
TEST(MainMenu, TheAnimationMovesDownByTheHorizontalFactor)
{
    MainMenu m(QSize(1280, 1024));
    EXPECT_NEAR(m.menu->Gif89a1->Top(), 3240 * 1.25 * 1.25, 1e-2);

    MainMenu design;
    // At the default 1024x768 both factors come out at 1, so Left and Top stay exactly at the
    // design's 1440 and 3240.
    EXPECT_NEAR(design.menu->Gif89a1->Left(), 1440, 1e-9);
    EXPECT_NEAR(design.menu->Gif89a1->Top(), 3240, 1e-9);
}

} // namespace
