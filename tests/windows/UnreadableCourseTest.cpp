// A window whose course is missing or broken, in the families that read a course: it says
// once, in Chinese, which file it could not read, speaks no instruction, and judges nothing
// however the child clicks; its back picture still closes it. A window that closes itself
// for want of its course says the same, once, instead of its own general message.

#include "DataFixture.h"
#include "StageFixture.h"
#include "frame/ActivityForm.h"
#include "shell/data/CourseCarrier.h"
#include "ui/Control.h"
#include "windows/AllWindows.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A course of the demo's shape, enough for every window below when it is read whole.
const QString Courses[][2] = {
    {QStringLiteral("数学课程"), QStringLiteral("[图片]\n图片=苹果 香蕉 梨\n[数字]\n1=1 2 3 4 5\n"
                                                "[排序]\n1=1 2 3\n")},
    {QStringLiteral("课程"),
     QStringLiteral("[课程目录]\n课程目录=水果\n[课程图片]\n水果=苹果 香蕉\n"
                    "[分辨颜色]\n颜色=红 绿\n")},
    {QStringLiteral("分类"), QStringLiteral("[类别]\n类别=水果 动物\n")},
    {QStringLiteral("句子排序"), QStringLiteral("[句子排序]\n苹果=我 吃 苹果\n")},
};

enum class Spoil { Truncated, Missing, NotABitmap, NoText };

struct Row {
    const char* window;
    const char* course; // the course spoiled; the others are whole
    Spoil spoil;
    const char* said;    // part of what the grown-up is told
    bool closes = false; // the window closes itself without its course
};

void writeData(DataFixture& data, const Row& row)
{
    for (const char* photo : {"苹果", "香蕉"})
        data.addPhoto(QString::fromUtf8(photo), DataFixture::picture());
    for (const auto& [course, text] : Courses) {
        if (course != QString::fromUtf8(row.course)) {
            data.addCourse(course, text);
            continue;
        }
        const QString carrier = QStringLiteral("pic/fmpic/%1.bmp").arg(course);
        const QByteArray whole = CourseCarrier::make(encodeGbk(text));
        switch (row.spoil) {
        case Spoil::Truncated: // cut inside the bitmap, as a copy that broke off
            data.addFile(carrier, whole.left(60));
            break;
        case Spoil::Missing:
            break;
        case Spoil::NotABitmap:
            data.addFile(carrier, QByteArray("PK") + whole.mid(2));
            break;
        case Spoil::NoText:
            data.addFile(carrier, CourseCarrier::make({}));
            break;
        }
    }
}

class UnreadableCourse : public ::testing::TestWithParam<Row> {};

TEST_P(UnreadableCourse, SaysOnceWhatItCouldNotReadAndJudgesNothing)
{
    const Row& row = GetParam();
    DataFixture data;
    writeData(data, row);
    StageFixture fx(data.root());
    registerAllWindows(fx.windows);
    fx.app.CurrentArea = QStringLiteral("语言");
    fx.app.CurrentLesson = QStringLiteral("水果");

    auto* w = dynamic_cast<ActivityForm*>(fx.windows.open(QString::fromUtf8(row.window)));
    EXPECT_EQ(w == nullptr, row.closes);
    ASSERT_EQ(fx.services.messages.size(), 1) << qPrintable(fx.services.messages.join('\n'));
    const QString message = fx.services.messages[0];
    EXPECT_TRUE(message.contains(QString::fromUtf8(row.said))) << qPrintable(message);
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(
        data.path(QStringLiteral("pic/fmpic/%1.bmp").arg(QString::fromUtf8(row.course))))))
        << qPrintable(message);
    EXPECT_TRUE(fx.services.spoken.isEmpty()) << "an instruction about what is not there";
    if (row.closes) return;
    EXPECT_TRUE(w->courseUnreadable());

    // The child clicks everything the window shows, and its background, twice over.
    fx.services.clearRecords();
    fx.app.Score = 3;
    for (int round = 0; round < 2; ++round) {
        const std::vector<Control*> controls = w->controls();
        for (Control* control : controls)
            if (control->isVisible() && control != w->ImgBack && control != w->ImgHelp)
                fx.click(control);
        fx.clickAt(w, QPoint(5, w->height() - 5));
    }
    EXPECT_EQ(fx.app.Score, 3);
    EXPECT_TRUE(fx.services.sounds.isEmpty()) << qPrintable(fx.services.sounds.join(' '));
    EXPECT_TRUE(fx.services.messages.isEmpty()) << "said once";
    EXPECT_TRUE(fx.services.logLines.filter(QStringLiteral("reward")).isEmpty());

    fx.click(w->ImgBack);
    StageFixture::settle();
    EXPECT_EQ(fx.windows.find(QString::fromUtf8(row.window)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Families, UnreadableCourse,
    ::testing::Values(
        // The counting row of a truncated course: no pictures, and 确定 cost a face.
        Row{"FrmXunxushsh", "数学课程", Spoil::Truncated, "已损坏"},
        Row{"frmJieshu", "数学课程", Spoil::Missing, "找不到课程文件"},
        Row{"Frmpaixu", "数学课程", Spoil::NotABitmap, "不是课程文件"},
        Row{"FrmFengbysh", "课程", Spoil::Truncated, "已损坏", true},
        Row{"Frmfenglei", "分类", Spoil::NoText, "没有课程内容", true},
        Row{"FrmZhuju", "句子排序", Spoil::Missing, "找不到课程文件"}),
    [](const auto& info) { return std::string(info.param.window); });

TEST(UnreadableCourse, AWholeCourseIsReadWithoutAWord)
{
    DataFixture data;
    for (const auto& [course, text] : Courses)
        data.addCourse(course, text);
    data.addFile(QStringLiteral("pic/sxpic/苹果.jpg"), DataFixture::jpeg(DataFixture::picture()));
    data.addFile(QStringLiteral("pic/sxpic/香蕉.jpg"), DataFixture::jpeg(DataFixture::picture()));
    data.addFile(QStringLiteral("pic/sxpic/梨.jpg"), DataFixture::jpeg(DataFixture::picture()));
    StageFixture fx(data.root());
    registerAllWindows(fx.windows);
    auto* w = dynamic_cast<ActivityForm*>(fx.windows.open(QStringLiteral("FrmXunxushsh")));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->courseUnreadable());
    EXPECT_TRUE(fx.services.messages.isEmpty()) << qPrintable(fx.services.messages.join('\n'));
}

} // namespace
