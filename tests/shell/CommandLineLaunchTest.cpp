// --launch: the stack a child would have built, the lesson's photos, the three kinds of
// target (window name, catalogue title, step title), and what is said when nothing opens.

#include "shell/windows/CommandLineLaunch.h"
#include "ShellHarness.h"
#include "shell/windows/FrmMulu.h"

#include <gtest/gtest.h>

namespace {

// A window that finds too little to play with: it says so and closes as it loads.
class ClosingWindow : public StubWindow {
public:
    using StubWindow::StubWindow;
    // Unload inside Form_Load closes the window before it can stay on the stage, which the last
    // test expects LaunchFromCommandLine to report as LaunchResult::ClosedAsItOpened rather than
    // as an unknown name.
    void Form_Load() override { Unload(); }
};

// Each test builds its own Launch, so the courses, photos and windows below are fresh for every
// case and nothing opened by one test is seen by another.
struct Launch : ShellHarness {
    Launch()
    {
        // The 步骤 course lists the step title 单图学习 under the section 语言; the first test launches
        // that title with the area 语言 and expects Frmdangtugzh.
        data.addCourse(QStringLiteral("步骤"), QStringLiteral("[语言]\n1=单图学习\n"));
        // The lesson 水果 lists two pictures, 苹果 and 梨, whose photos are added below, so a launch
        // that names 水果 has photos to fill ItemPictures with.
        data.addCourse(QStringLiteral("课程"),
                       QStringLiteral("[课程目录]\n课程目录=水果\n[课程图片]\n水果=苹果 梨\n"));
        // The 数学课程 catalogue lists 10以内加法, which the tests expect to open frmNumjia in the area
        // 数学.
        data.addCourse(QStringLiteral("数学课程"),
                       QStringLiteral("[目录]\n1=比较\n2=10以内加法\n"));
        // The 认知 catalogue lists 分辨颜色, which ListedWithoutArea expects to open FrmFengbysh in the
        // area 认知.
        data.addCourse(QStringLiteral("认知"), QStringLiteral("[目录]\n1=分辨颜色\n"));
        data.addPhoto(QStringLiteral("苹果"), DataFixture::picture());
        data.addPhoto(QStringLiteral("梨"), DataFixture::picture());
        // These five stub windows are the launch targets the tests name; FrmNoSuchWindow is not
        // among them, which is what makes it unknown.
        start(QSize(1024, 768), {QStringLiteral("Frmdangtugzh"), QStringLiteral("frmNumjia"),
                                 QStringLiteral("FrmMemory"), QStringLiteral("FrmBijiaoMulu"),
                                 QStringLiteral("FrmFengbysh")});
        // FrmMemory2 closes as it loads; the last test reaches it both by this name and by a step
        // title.
        fx->windows.add(windowOf<ClosingWindow>(QStringLiteral("FrmMemory2")));
        // The second argument gives FrmBijiao the window it opens from, FrmBijiaoMulu, so
        // launching FrmBijiao by name is expected to open that menu instead.
        fx->windows.add(
            windowOf<StubWindow>(QStringLiteral("FrmBijiao"), QStringLiteral("FrmBijiaoMulu")));
    }
    // Names follow the order of stage.forms(); the expectations put FrmMulu first and the launched
    // window last, so the list reads from the bottom of the stack to the top.
    QStringList stack() const
    {
        QStringList names;
        for (Form* form : fx->stage.forms())
            names << form->name();
        return names;
    }
};

// A step title, an area and a lesson rebuild what a child's clicks would: the catalogue, the
// chooser and then the step window, with CurrentLesson set to the lesson.
TEST(CommandLineLaunch, AStepTitleOfALessonOpensOverTheCatalogueAndTheChooser)
{
    Launch l;
    EXPECT_EQ(LaunchFromCommandLine(l.app(), {QStringLiteral("单图学习"), QStringLiteral("语言"),
                                              QStringLiteral("水果")}),
              LaunchResult::Opened);
    EXPECT_EQ(l.stack(), (QStringList{QStringLiteral("FrmMulu"), QStringLiteral("FrmChoosekecheng"),
                                      QStringLiteral("Frmdangtugzh")}));
    EXPECT_EQ(l.app().CurrentLesson, QStringLiteral("水果"));
    // The next test checks index 1; together they show that both of the lesson's photos are
    // loaded.
    EXPECT_FALSE(l.app().ItemPictures[2].isNull());
}

TEST(CommandLineLaunch, AWindowNameWithALessonGetsTheLessonsPhotos)
{
    Launch l;
    EXPECT_EQ(
        LaunchFromCommandLine(l.app(), {QStringLiteral("FrmMemory"), {}, QStringLiteral("水果")}),
        LaunchResult::Opened);
    // No area was passed, yet CurrentArea is expected to come out as 语言.
    EXPECT_EQ(l.app().CurrentArea, QStringLiteral("语言"));
    EXPECT_EQ(l.stack().last(), QStringLiteral("FrmMemory"));
    EXPECT_FALSE(l.app().ItemPictures[1].isNull());
    // A successful launch is recorded in the log as "launch" followed by the window name.
    EXPECT_TRUE(l.services().logLines.contains(QStringLiteral("launch FrmMemory")));
}

TEST(CommandLineLaunch, ACatalogueTitleOpensOverItsCatalogue)
{
    Launch l;
    EXPECT_EQ(
        LaunchFromCommandLine(l.app(), {QStringLiteral("10以内加法"), QStringLiteral("数学"), {}}),
        LaunchResult::Opened);
    // A catalogue title puts its window straight over FrmMulu with no chooser between them, unlike
    // the step title in the first test.
    EXPECT_EQ(l.stack(), (QStringList{QStringLiteral("FrmMulu"), QStringLiteral("frmNumjia")}));
}

// Without --area the target lies over the catalogue that lists it, and the record of play
// gets that area.
struct Listed {
    const char* target;
    const char* area;
    const char* window;
};

class ListedWithoutArea : public ::testing::TestWithParam<Listed> {};

TEST_P(ListedWithoutArea, OpensOverTheCatalogueOfItsArea)
{
    Launch l;
    const Listed c = GetParam();
    EXPECT_EQ(LaunchFromCommandLine(l.app(), {QString::fromUtf8(c.target), {}, {}}),
              LaunchResult::Opened);
    EXPECT_EQ(l.stack(), (QStringList{QStringLiteral("FrmMulu"), QString::fromUtf8(c.window)}));
    EXPECT_EQ(l.app().CurrentArea, QString::fromUtf8(c.area));
    auto* catalogue = l.fx->windows.find<FrmMulu>(QStringLiteral("FrmMulu"));
    ASSERT_NE(catalogue, nullptr);
    // Label2 on the catalogue is expected to show the area that was worked out, so the catalogue
    // matches the record of play.
    EXPECT_EQ(catalogue->Label2->Caption(), QString::fromUtf8(c.area));
}

// Each window is reached once by its catalogue title and once by its own name; both routes must
// find the same catalogue and area.
INSTANTIATE_TEST_SUITE_P(Targets, ListedWithoutArea,
                         ::testing::Values(Listed{"10以内加法", "数学", "frmNumjia"},
                                           Listed{"frmNumjia", "数学", "frmNumjia"},
                                           Listed{"分辨颜色", "认知", "FrmFengbysh"},
                                           Listed{"FrmFengbysh", "认知", "FrmFengbysh"}));

TEST(CommandLineLaunch, AWindowThatOnlyItsMenuOpensOpensTheMenuAndSaysSo)
{
    Launch l;
    EXPECT_EQ(LaunchFromCommandLine(l.app(), {QStringLiteral("FrmBijiao"), {}, {}}),
              LaunchResult::Opened);
    EXPECT_EQ(l.stack(), (QStringList{QStringLiteral("FrmMulu"), QStringLiteral("FrmBijiaoMulu")}));
    // Exactly one warning is allowed, and it must name the menu that was opened in place of the
    // asked-for window.
    ASSERT_EQ(l.services().warnings.size(), 1);
    EXPECT_TRUE(l.services().warnings[0].contains(QStringLiteral("FrmBijiaoMulu")));
}

TEST(CommandLineLaunch, ATargetWithoutAWindowOpensNothingAndSaysSo)
{
    Launch l;
    const LaunchRequest request{QStringLiteral("FrmNoSuchWindow"), {}, {}};
    const LaunchResult result = LaunchFromCommandLine(l.app(), request);
    EXPECT_EQ(result, LaunchResult::NothingOfThatName);
    EXPECT_TRUE(l.stack().isEmpty());
    EXPECT_TRUE(
        l.services().logLines.contains(QStringLiteral("launch FrmNoSuchWindow: no window")));
    // LaunchProblem turns the request and the result into the sentence a user is shown; the log
    // line alone is shorter.
    EXPECT_EQ(LaunchProblem(request, result),
              QStringLiteral("--launch FrmNoSuchWindow: no window or title of that name"));
}

// A window that closes as it loads is there, by a window name or a step title: what is said
// names the lesson and leaves the chooser to choose again.
TEST(CommandLineLaunch, AWindowWhoseLessonIsTooSmallIsNoUnknownName)
{
    // A fresh Launch is built on each pass, so the window name and the step title are each checked
    // against a clean stack.
    for (const QString& target : {QStringLiteral("FrmMemory2"), QStringLiteral("记忆力训练")}) {
        Launch l;
        const LaunchRequest request{target, QStringLiteral("记忆力训练"), QStringLiteral("水果")};
        const LaunchResult result = LaunchFromCommandLine(l.app(), request);
        EXPECT_EQ(result, LaunchResult::ClosedAsItOpened) << qPrintable(target);
        // The chooser is left on top of the catalogue, so the user can pick again once the window
        // has closed.
        EXPECT_EQ(l.stack(),
                  (QStringList{QStringLiteral("FrmMulu"), QStringLiteral("FrmChoosekecheng")}));
        const QString problem = LaunchProblem(request, result);
        EXPECT_TRUE(problem.contains(QStringLiteral("the lesson 水果 has too few pictures")))
            << qPrintable(problem);
        // The problem text must not read like the unknown-name case, even when the target was a
        // window name.
        EXPECT_FALSE(problem.contains(QStringLiteral("no window")));
    }
}

} // namespace
