// Saving a drawing: the question first, a name of digits from the moment, a new file every
// time (never over an earlier drawing) that others may read as any new file, the folder made
// when missing, the user's pictures folder when the data folder takes nothing, a sign the
// child sees and hears once it is kept, and a failure that says so and loses nothing.

#include "BoardFixture.h"
#include "drawing/DrawingFiles.h"
#include "drawing/KeptSign.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Hidden files count too, so a leftover dot-named temporary file would show in the totals.
QStringList bitmapsIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QImage readBack(const QString& path)
{
    // Converting to RGB32 compares what was saved with in-memory RGB32 pictures, whatever format
    // the file loads as.
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// A 40×30 white picture with a red pixel at (3,4) and a blue one in the far corner at (39,29), so
// a flipped, shifted or cropped save shows.
QImage somePicture()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(3, 4, Red);
    image.setPixel(39, 29, Blue);
    return image;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed open is fatal only inside this helper; the calling test keeps running.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(DrawingName, IsTheMomentInDigitsOnly)
{
    // Month, day and hour carry no leading zero, but minutes and seconds do: 2024-12-31 09:05:03
    // gives 2024 12 31 9 05 03.
    EXPECT_EQ(DrawingName(QDateTime(QDate(2006, 5, 3), QTime(14, 22, 5))),
              QStringLiteral("200653142205"));
    EXPECT_EQ(DrawingName(QDateTime(QDate(2024, 12, 31), QTime(9, 5, 3))),
              QStringLiteral("2024123190503"));
}

TEST(DrawingFolders, AreTheDataFoldersThenTheUsersPictures)
{
    const QStringList folders = DrawingFolders(QStringLiteral("/data"));
    ASSERT_GE(folders.size(), 1);
    EXPECT_EQ(folders[0], QStringLiteral("/data/我的绘画作品"));
    // The pictures folder is checked only when it is offered.
    if (folders.size() > 1) {
        EXPECT_TRUE(folders[1].endsWith(QStringLiteral("/Mindlark")));
    }
}

TEST(SaveNewDrawing, NeverReplacesAFileAndNamesTheNextOneWithASuffix)
{
    QTemporaryDir dir;
    // Neither a nor b exists yet, so the first save must create both levels.
    const QString folder = dir.filePath(QStringLiteral("a/b"));
    const QImage picture = somePicture();
    const SavedDrawing first = SaveNewDrawing(picture, {folder}, QStringLiteral("200653142205"));
    EXPECT_EQ(first.path, folder + QStringLiteral("/200653142205.bmp")) << "folders made";
    const SavedDrawing second = SaveNewDrawing(picture, {folder}, QStringLiteral("200653142205"));
    EXPECT_EQ(second.path, folder + QStringLiteral("/200653142205_2.bmp"));
    // A foreign file takes suffix _3, so the next save skips to _4 and leaves that file's bytes
    // untouched.
    writeFile(folder + QStringLiteral("/200653142205_3.bmp"), "not mine");
    const SavedDrawing fourth = SaveNewDrawing(picture, {folder}, QStringLiteral("200653142205"));
    EXPECT_EQ(fourth.path, folder + QStringLiteral("/200653142205_4.bmp"));

    QFile other(folder + QStringLiteral("/200653142205_3.bmp"));
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), QByteArray("not mine"));
    EXPECT_EQ(readBack(first.path), picture);
    EXPECT_EQ(readBack(fourth.path), picture);
    // The four files are first, _2, the foreign _3 and _4; a fifth would be a leftover temporary.
    EXPECT_EQ(bitmapsIn(folder).size(), 4) << "no temporary file is left behind";
}

TEST(SaveNewDrawing, GoesOnToTheNextFolderAndFailsWithoutWritingAnything)
{
    QTemporaryDir dir;
    const QString blocked = dir.filePath(QStringLiteral("blocked"));
    // A plain file where the folder should be makes that folder unusable, so the save moves on to
    // the fallback; with no fallback the path stays empty and the problem names the blocked
    // folder.
    writeFile(blocked, "a file where the folder should be");
    const QString fallback = dir.filePath(QStringLiteral("pictures/Mindlark"));

    const SavedDrawing saved =
        SaveNewDrawing(somePicture(), {blocked, fallback}, QStringLiteral("1"));
    EXPECT_EQ(saved.path, fallback + QStringLiteral("/1.bmp"));

    const SavedDrawing failed = SaveNewDrawing(somePicture(), {blocked}, QStringLiteral("1"));
    EXPECT_TRUE(failed.path.isEmpty());
    EXPECT_TRUE(failed.problem.contains(blocked)) << qPrintable(failed.problem);
}

// A saved drawing is a file like any other the user makes: its permissions are what the
// umask leaves of rw-rw-rw-, not those of a private temporary file.
TEST(SaveNewDrawing, TheFileHasThePermissionsTheUmaskGivesANewFile)
{
    struct Case {
        mode_t umask, mode;
    };
    // Each expected mode is 0666 less the umask: 0666 & ~022 = 0644, & ~002 = 0664, and & ~077 =
    // 0600.
    for (const Case c : {Case{022, 0644}, Case{002, 0664}, Case{077, 0600}}) {
        QTemporaryDir dir;
        // umask is process-wide, so it is restored straight after the save, before any assertion
        // can end the loop.
        const mode_t previous = ::umask(c.umask);
        const SavedDrawing saved = SaveNewDrawing(somePicture(), {dir.path()}, QStringLiteral("1"));
        ::umask(previous);
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(saved.path).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, c.mode) << std::oct << c.umask;
        EXPECT_EQ(bitmapsIn(dir.path()), QStringList{QStringLiteral("1.bmp")});
    }
}

// The user's pictures folder of these tests, instead of the real one.
class PicturesFolder {
public:
    // Points XDG_PICTURES_DIR at a temporary folder through a user-dirs.dirs file in a temporary
    // config home, then sets XDG_CONFIG_HOME to that home.
    PicturesFolder()
    {
        previous_ = qgetenv("XDG_CONFIG_HOME");
        writeFile(config_.filePath(QStringLiteral("user-dirs.dirs")),
                  "XDG_PICTURES_DIR=\"" + pictures_.path().toUtf8() + "\"\n");
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    }
    ~PicturesFolder()
    {
        // qgetenv gives a null array when the variable was unset, so an unset variable and one set
        // to empty are restored differently.
        if (previous_.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", previous_);
    }
    // The Mindlark path inside the temporary pictures folder; it is not created here.
    QString mindlark() const { return pictures_.filePath(QStringLiteral("Mindlark")); }

private:
    // Both folders exist before the constructor body writes into config_; the destructor body
    // restores the environment before they are removed.
    QTemporaryDir config_, pictures_;
    QByteArray previous_;
};

TEST(SaveButton, AsksFirstAndCancelWritesNothing)
{
    BoardFixture b;
    // Cancel at the question leaves no folder, no sign and no sound.
    b.fx.services.answer = MessageAnswer::Cancel;
    b.clickButton(1);
    EXPECT_EQ(b.fx.services.messages,
              QStringList{QStringLiteral("请确定是否保存？按“确定”保存，按“取消”不保存")});
    EXPECT_EQ(b.fx.services.messageTitles, QStringList{QStringLiteral("保存提示")});
    EXPECT_FALSE(QFileInfo::exists(b.data.path(QStringLiteral("我的绘画作品"))));
    EXPECT_FALSE(b.board->kept->isShown());
    EXPECT_TRUE(b.fx.services.sounds.isEmpty());
}

// The child sees the drawing on a card with a green tick and hears a right answer; the
// card goes after two seconds and never stands in the way of the pen.
TEST(SaveButton, AKeptDrawingShowsItsCardAndSoundsRight)
{
    BoardFixture b;
    b.pressCell(RedCell);
    b.drag({{100, 100}, {300, 200}});
    b.clickButton(1);
    KeptSign& kept = *b.board->kept;
    ASSERT_TRUE(kept.isShown());
    EXPECT_EQ(kept.ImgKept->Picture().toImage(), KeptSign::card(b.drawing()).toImage());
    const QRect onCanvas = kept.ImgKept->geometry();
    EXPECT_TRUE(b.picture().geometry().contains(onCanvas)) << "over the canvas, whole";
    EXPECT_EQ(b.fx.services.soundNames(), QStringList{QStringLiteral("right")});

    // A second stroke across the canvas centre, where the card sits, must still add ink.
    const int inked = b.inkCount();
    b.drag({{b.picture().width() / 2 - 20, b.picture().height() / 2},
            {b.picture().width() / 2 + 20, b.picture().height() / 2}});
    EXPECT_GT(b.inkCount(), inked) << "the pen draws under the card";
    EXPECT_EQ(kept.TmrKept->Interval(), KeptSign::ShownMs);
    // Firing the timer once hides the card and stops the timer.
    kept.TmrKept->fire();
    EXPECT_FALSE(kept.isShown());
    EXPECT_FALSE(kept.TmrKept->isRunning());
}

TEST(SaveButton, TwoSavesInOneSecondMakeTwoFilesOfTheCanvas)
{
    BoardFixture b;
    // Both saves get the same moment, so the second takes the _2 suffix.
    b.fx.services.time = QTime(14, 22, 5);
    b.pressCell(RedCell);
    b.chooseTool(Hotspot::Rectangle);
    b.drag({{100, 100}, {300, 200}});
    b.clickButton(1);
    // Copied before the fill, so it holds the canvas as it was at the first save.
    const QImage firstDrawing = b.drawing().copy();
    b.chooseTool(Hotspot::Fill);
    b.click({200, 150});
    b.clickButton(1);

    const QString folder = b.data.path(QStringLiteral("我的绘画作品"));
    EXPECT_EQ(bitmapsIn(folder), (QStringList{QStringLiteral("200653142205.bmp"),
                                              QStringLiteral("200653142205_2.bmp")}));
    EXPECT_EQ(readBack(folder + QStringLiteral("/200653142205.bmp")), firstDrawing);
    EXPECT_EQ(readBack(folder + QStringLiteral("/200653142205_2.bmp")), b.drawing());
    // The file holds the whole canvas, not a cropped part.
    EXPECT_EQ(readBack(folder + QStringLiteral("/200653142205.bmp")).size(), b.picture().size());
    EXPECT_TRUE(b.fx.services.logLines.contains(QStringLiteral("saved ") + folder +
                                                QStringLiteral("/200653142205_2.bmp")));
}

TEST(SaveButton, ADataFolderThatTakesNothingSendsTheDrawingToTheUsersPictures)
{
    // Declared before the board, so the pictures folder is in place when the board starts and is
    // restored only after the board is gone.
    PicturesFolder pictures;
    BoardFixture b;
    writeFile(b.data.path(QStringLiteral("我的绘画作品")), "a file, not a folder");
    b.clickButton(1);
    EXPECT_EQ(bitmapsIn(pictures.mindlark()).size(), 1);
    // Falling back adds no message beyond the question.
    EXPECT_EQ(b.fx.services.messages.size(), 1) << "only the question";
}

TEST(SaveButton, AFailedSaveSaysSoAndKeepsTheDrawing)
{
    PicturesFolder pictures;
    BoardFixture b;
    writeFile(b.data.path(QStringLiteral("我的绘画作品")), "a file, not a folder");
    // The parent of Mindlark is made so a plain file can stand at Mindlark itself, leaving no
    // folder to write to.
    QDir().mkpath(QFileInfo(pictures.mindlark()).path());
    writeFile(pictures.mindlark(), "a file, not a folder");
    b.drag({{100, 100}, {200, 100}});
    const QImage drawn = b.drawing().copy();
    b.clickButton(1);
    // Two messages, the question and the failure, plus one warning; the drawing and the window
    // stay.
    ASSERT_EQ(b.fx.services.messages.size(), 2);
    EXPECT_EQ(b.fx.services.messages[1],
              QStringLiteral("这幅画没有保存下来，它还在画板上，可以再保存一次。"));
    EXPECT_EQ(b.fx.services.warnings.size(), 1);
    EXPECT_EQ(b.drawing(), drawn);
    EXPECT_TRUE(b.fx.windows.find(QStringLiteral("MDIFrmHuatu")));
    EXPECT_FALSE(b.board->kept->isShown()) << "no sign of a drawing kept";
}

} // namespace
