// The stroke recorder and the replay: what a grown-up draws in the box becomes the
// character's stroke file, exactly in its format, in a safe place; the replay draws it again
// two seconds a stroke and ten milliseconds a point.

#include "WritingFixture.h"
#include "activities/language/FrmShurusz.h"
#include "activities/language/FrmShuruys.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

QString text(const char* utf8)
{
    // Decodes the bytes as UTF-8, which is how every Chinese literal in this file is passed, so
    // comparisons with the windows' text match character for character.
    return QString::fromUtf8(utf8);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, so a test that expects content fails on
    // the comparison itself.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file with the given bytes, last changed that many minutes ago.
void writeFile(const QString& path, const QByteArray& bytes, int minutesAgo)
{
    // The parent folder is made first so a file can be placed in a folder that does not exist yet.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    ASSERT_TRUE(file.flush()) << "before the time is set, or the write would set it again";
    // The time is set back by whole minutes: 60 minutes gives -3600 seconds, an hour before now,
    // so two files can be given a clear order of age.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo),
                                 QFileDevice::FileModificationTime));
}

// Opens the stroke recorder for one character on a chosen screen size and drives it with real
// mouse events through the stage.
struct Recorder {
    explicit Recorder(const char* character = "大", QSize screen = QSize(1024, 768))
        : w(QStringList{text("一")}, screen, false)
    {
        // The character is set before the window opens because the window reads it on opening, as
        // the first test checks through Text2.
        w.fx.app.CurrentCharacter = text(character);
        r = w.open<FrmShurusz>("FrmShurusz");
    }
    // A stroke through points of the design box (as the file measures them).
    void draw(const QList<QPoint>& points)
    {
        // The box's pixel width over 321 turns file coordinates into box pixels: with a box 642
        // pixels wide the scale is 2, and (160, 121) lands at (320, 242).
        const double scale = r->Picture1->width() / 321.0;
        auto at = [&](QPoint p) {
            // Rounding to the nearest pixel rather than truncating keeps the scaled point as close
            // as possible to the file coordinates the tests expect back.
            return w.fx.onStage(r->Picture1, QPoint(int(std::lround(p.x() * scale)),
                                                    int(std::lround(p.y() * scale))));
        };
        QTest::mouseMove(w.screen(), at(points.first()));
        // With a one-point list the press is followed straight by the release, with no move in
        // between, which is how a press without a stroke is made.
        QTest::mousePress(w.screen(), Qt::LeftButton, {}, at(points.first()));
        // Only the points after the first are moves: the first test shows the press point itself
        // is not written, so a stroke drawn through (60,120), (160,121), (260,120) is stored from
        // 160 121 on.
        for (const QPoint& p : points.mid(1))
            QTest::mouseMove(w.screen(), at(p));
        QTest::mouseRelease(w.screen(), Qt::LeftButton, {}, at(points.last()));
    }
    // Every file below the data root's and the user's data folders.
    QStringList strokeFiles() const
    {
        QStringList files;
        // Only plain files directly in each folder are listed, by name without their folder.
        for (const QString& dir : {w.data.path(QStringLiteral("data")), w.userData(QString())})
            for (const QString& name : QDir(dir).entryList(QDir::Files))
                files << name;
        return files;
    }
    WritingFixture w;
    FrmShurusz* r = nullptr;
};

TEST(FrmShurusz, RecordsStrokesInTheStrokeFileFormatOfTheDesignBox)
{
    // The same strokes are drawn on two screen sizes, so the record must come out in file units
    // whatever the box's pixel size.
    for (QSize screen : {QSize(1024, 768), QSize(1280, 1024)}) {
        Recorder rec("大", screen);
        EXPECT_EQ(rec.r->Text2->Text(), text("大"));
        rec.draw({{60, 120}, {160, 121}, {260, 120}});
        rec.draw({{160, 50}, {150, 170}});
        // Each stroke is a [n] header followed by numbered points, every line preceded by CRLF, so
        // the text starts with CRLF and has none at its end.
        const QByteArray expected = "\r\n[1]\r\n1=160 121\r\n2=260 120\r\n[2]\r\n1=150 170";
        EXPECT_EQ(rec.r->record(), expected) << screen.width();
        EXPECT_EQ(rec.r->StrokeCount, 2);
        // The point at half the box's width, on row 120 in file units, lies on the path of the
        // first stroke.
        EXPECT_EQ(rec.r->Picture1->image().pixelColor(rec.r->Picture1->width() / 2,
                                                      int(120 * rec.r->Picture1->width() / 321.0)),
                  QColor(Qt::black))
            << "the stroke is drawn";

        // No message is expected here because nothing is stored for 大 yet, so no question about
        // replacing is asked.
        rec.w.fx.click(rec.r->Command1);
        EXPECT_TRUE(rec.w.fx.services.messages.isEmpty());
        EXPECT_EQ(readFile(rec.w.data.path(QStringLiteral("data/大.ini"))), expected);
        // The folder must hold 大.ini and nothing else after the save.
        EXPECT_TRUE(QDir(rec.w.data.path(QStringLiteral("data"))).entryList(QDir::Files) ==
                    QStringList{text("大.ini")})
            << "no temporary file is left behind";
    }
}

TEST(FrmShurusz, APressWithoutAMoveIsNoStroke)
{
    Recorder rec;
    // A lone press leaves no record and no stroke count; the stroke after it is still numbered
    // [1], so the press used up no number.
    rec.draw({{100, 100}});
    EXPECT_EQ(rec.r->record(), QByteArray());
    EXPECT_EQ(rec.r->StrokeCount, 0);
    rec.draw({{10, 10}, {20, 20}});
    EXPECT_EQ(rec.r->record(), QByteArray("\r\n[1]\r\n1=20 20"));
}

TEST(FrmShurusz, CancelClearsTheBoxAndTheNextStrokeIsTheFirstAgain)
{
    Recorder rec;
    rec.draw({{10, 10}, {20, 20}});
    // After Command2 the numbering starts over: the next stroke is [1] again, not [2].
    rec.w.fx.click(rec.r->Command2);
    EXPECT_EQ(rec.r->record(), QByteArray());
    EXPECT_EQ(rec.r->Picture1->image().pixelColor(20, 20), QColor(Qt::white));
    rec.draw({{30, 30}, {40, 40}});
    EXPECT_EQ(rec.r->record(), QByteArray("\r\n[1]\r\n1=40 40"));
}

struct BadName {
    const char* name;
    const char* typed;
};

class RecorderNames : public ::testing::TestWithParam<BadName> {};

TEST_P(RecorderNames, OnlyOneCharacterNamesAStrokeFile)
{
    // With an empty current character, only the text typed into Text2 can name the file.
    Recorder rec("");
    rec.r->Text2->setText(text(GetParam().typed));
    rec.draw({{10, 10}, {20, 20}});
    // Messages are cleared after drawing so the comparison sees only what the save click adds.
    rec.w.fx.services.messages.clear();
    rec.w.fx.click(rec.r->Command1);
    EXPECT_EQ(rec.w.fx.services.messages, QStringList{text("请输入一个汉字或书写汉字的笔顺!")});
    // On failure the names of any files that were written are printed.
    EXPECT_TRUE(rec.strokeFiles().isEmpty()) << qPrintable(rec.strokeFiles().join(' '));
}

// Each value must be refused with the same prompt and no file: empty, two characters, the path
// parts ".", "..", "/", "\\", "../大", a colon and a blank.
INSTANTIATE_TEST_SUITE_P(Names, RecorderNames,
                         ::testing::Values(BadName{"Empty", ""}, BadName{"TwoCharacters", "大小"},
                                           BadName{"Up", ".."}, BadName{"Dot", "."},
                                           BadName{"Slash", "/"}, BadName{"Backslash", "\\"},
                                           BadName{"PathUp", "../大"}, BadName{"Colon", ":"},
                                           BadName{"Blank", " "}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrmShurusz, NothingDrawnIsNothingSaved)
{
    Recorder rec;
    // Even with a valid character, an empty box is answered with the same prompt and writes
    // nothing.
    rec.w.fx.services.messages.clear();
    rec.w.fx.click(rec.r->Command1);
    EXPECT_EQ(rec.w.fx.services.messages, QStringList{text("请输入一个汉字或书写汉字的笔顺!")});
    EXPECT_TRUE(rec.strokeFiles().isEmpty());
}

TEST(FrmShurusz, WhereTheDataRootCannotBeWrittenTheUsersFolderTakesTheFile)
{
    Recorder rec;
    // Turning "data" into a plain file means data/大.ini cannot be made under it, so the save has
    // to fall back to the user's folder.
    rec.w.data.addFile(QStringLiteral("data"), "not a folder");
    rec.draw({{10, 10}, {20, 20}});
    rec.w.fx.click(rec.r->Command1);
    EXPECT_EQ(readFile(rec.w.userData(text("大.ini"))), QByteArray("\r\n[1]\r\n1=20 20"));
}

// A stroke file that came with the course is a grown-up's work: it is replaced only when a
// grown-up answers 是 to the question, and 否 leaves it as it was.
TEST(FrmShurusz, AnEarlierStrokeFileIsReplacedOnlyWhenAGrownUpSaysYes)
{
    const QByteArray shipped = "\r\n[1]\r\n1=1 1\r\n2=2 2";
    // No is tried first and Yes second, each with a fresh recorder and a fresh copy of the shipped
    // file.
    for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        Recorder rec;
        rec.w.data.addFile(QStringLiteral("data/大.ini"), shipped);
        rec.draw({{10, 10}, {20, 20}});
        rec.w.fx.services.messages.clear();
        // The answer is scripted before the click because the question is asked during the save.
        rec.w.fx.services.answer = answer;
        rec.w.fx.click(rec.r->Command1);
        EXPECT_EQ(rec.w.fx.services.messages,
                  QStringList{text("“大”已经有笔顺了。要用刚才写的笔顺替换它吗？")});
        EXPECT_EQ(readFile(rec.w.data.path(text("data/大.ini"))),
                  answer == MessageAnswer::Yes ? rec.r->record() : shipped);
        // In both cases the user's folder stays empty: a No does not send the recording there
        // instead.
        EXPECT_TRUE(QDir(rec.w.userData(QString())).entryList(QDir::Files).isEmpty());
    }
}

// The replay -------------------------------------------------------------------------------

struct Replay {
    Replay()
        : w(QStringList{text("一")}, QSize(1024, 768), false)
    {
        w.fx.app.CurrentCharacter = text("三");
    }
    // Called only after the test has put its stroke files in place, since the strokes are read
    // when the window opens.
    FrmShuruys* open() { return w.open<FrmShuruys>("FrmShuruys"); }
    bool inked(FrmShuruys* r, QPoint p) const
    {
        // Points are given in the box's own pixels, unscaled.
        return r->Picture1->image().pixelColor(p) == QColor(Qt::black);
    }
    WritingFixture w;
};

// Strokes of 2, 3 and 2 points on rows 80, 160 and 240, starting at x 50 with 100 between points.
const QByteArray ThreeStrokes = "\r\n[1]\r\n1=50 80\r\n2=150 80\r\n[2]\r\n1=50 160\r\n2=150 160\r\n"
                                "3=250 160\r\n[3]\r\n1=50 240\r\n2=150 240";

TEST(FrmShuruys, DrawsTheStrokesTwoSecondsApartAndThePointsTenMillisecondsApart)
{
    Replay rp;
    rp.w.data.addFile(QStringLiteral("data/三.ini"), ThreeStrokes);
    FrmShuruys* r = rp.open();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Caption(), text("笔顺演示"));
    EXPECT_EQ(r->strokes().size(), 3);
    EXPECT_FALSE(rp.inked(r, {50, 80})) << "nothing before the first two seconds";
    ASSERT_TRUE(r->Timer2->isRunning());
    EXPECT_EQ(r->Timer2->Interval(), 2000);

    // After the Timer2 tick that starts a stroke, that many Timer1 ticks draw it to its second
    // point and one more ends it: for stroke 1 a dot at (50, 80), two ticks ink (100, 80), the
    // third stops Timer1 and resets PointIndex to 0.
    const int points[] = {2, 3, 2};
    const int rows[] = {80, 160, 240};
    for (int stroke = 0; stroke < 3; ++stroke) {
        r->Timer2->fire();
        EXPECT_EQ(r->StrokeIndex, stroke + 1);
        EXPECT_TRUE(rp.inked(r, {50, rows[stroke]})) << "a dot at the first point";
        EXPECT_FALSE(rp.inked(r, {100, rows[stroke]}));
        ASSERT_TRUE(r->Timer1->isRunning());
        EXPECT_EQ(r->Timer1->Interval(), 10);
        for (int k = 0; k < points[stroke]; ++k)
            r->Timer1->fire();
        EXPECT_TRUE(rp.inked(r, {100, rows[stroke]})) << "the line to the second point";
        r->Timer1->fire();
        EXPECT_FALSE(r->Timer1->isRunning()) << "the stroke is done";
        EXPECT_EQ(r->PointIndex, 0);
    }
    // (200, 160) lies between the second stroke's second and third points, so its last segment was
    // drawn too.
    EXPECT_TRUE(rp.inked(r, {200, 160}));
    // A fourth Timer2 tick finds no stroke left, stops the replay and sets StrokeIndex back to 0.
    r->Timer2->fire();
    EXPECT_FALSE(r->Timer2->isRunning()) << "the replay is over";
    EXPECT_EQ(r->StrokeIndex, 0);
}

TEST(FrmShuruys, AStrokeStillBeingDrawnIsFinishedWhenTheNextOneIsDue)
{
    Replay rp;
    rp.w.data.addFile(QStringLiteral("data/三.ini"), ThreeStrokes);
    FrmShuruys* r = rp.open();
    r->Timer2->fire();
    // The second tick comes with no Timer1 tick in between, so the first stroke must be finished
    // at once before the second begins.
    r->Timer2->fire();
    EXPECT_TRUE(rp.inked(r, {100, 80})) << "all of the first stroke";
    EXPECT_EQ(r->StrokeIndex, 2);
}

// Wherever the recorder put it, the recording made last is the one replayed.
TEST(FrmShuruys, TheNewestRecordingIsReplayed)
{
    const QByteArray mine = "\r\n[1]\r\n1=10 10\r\n2=20 20";
    // The expected strokes come from the same parser, so the comparison does not depend on how
    // Strokes are built by hand.
    const Strokes shipped = StrokeFile::parse(ThreeStrokes, nullptr);
    struct Case {
        int userMinutesAgo, rootMinutesAgo;
        Strokes expected;
    };
    // The user's file five minutes old against the shipped one an hour old gives the user's
    // stroke; the reverse gives the shipped three strokes.
    for (const Case& c : {Case{5, 60, {{QPoint(10, 10), QPoint(20, 20)}}}, Case{60, 5, shipped}}) {
        Replay rp;
        // Times are set explicitly, so age is decided by modification time, not by which file the
        // test happened to write last.
        writeFile(rp.w.data.path(text("data/三.ini")), ThreeStrokes, c.rootMinutesAgo);
        writeFile(rp.w.userData(text("三.ini")), mine, c.userMinutesAgo);
        FrmShuruys* r = rp.open();
        EXPECT_EQ(r->strokes(), c.expected) << c.userMinutesAgo << " " << c.rootMinutesAgo;
    }
}

TEST(FrmShuruys, ACharacterWithoutStrokesOrWithBrokenOnesReplaysWhatThereIs)
{
    Replay rp;
    FrmShuruys* r = rp.open();
    EXPECT_TRUE(r->strokes().isEmpty());
    // With no stroke file the first Timer2 tick stops the replay and Timer1 never starts.
    r->Timer2->fire();
    EXPECT_FALSE(r->Timer2->isRunning());
    EXPECT_FALSE(r->Timer1->isRunning());
    r->Unload();

    // The second point is unreadable, so the replay keeps the single point before it and reports a
    // warning.
    rp.w.data.addFile(QStringLiteral("data/三.ini"), "\r\n[1]\r\n1=50 80\r\n2=fifty 80");
    r = rp.open();
    EXPECT_EQ(r->strokes(), Strokes({{QPoint(50, 80)}}));
    EXPECT_FALSE(rp.w.fx.services.warnings.isEmpty());

    r->Unload();
    // data/三.ini is still present, yet a character of "../三" reads nothing at all.
    rp.w.fx.app.CurrentCharacter = text("../三");
    r = rp.open();
    EXPECT_TRUE(r->strokes().isEmpty()) << "a name that is no file name reads nothing";
}

} // namespace
