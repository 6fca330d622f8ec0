// The handwriting pad beside a writing window: the child writes on it with the mouse, picks
// the character among the big buttons, and it arrives in the window's box as typed text.

#include "activities/language/HandwritingPad.h"
#include "WritingFixture.h"
#include "activities/language/FrmShurufa.h"
#include "activities/language/FrmShurusz.h"

#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Recognition needs both a model that opens from HandwritingModel::path() and recorded strokes to
// replay. Tests that read candidates skip when either is missing, while the tests of opening,
// folding and the missing model run without them.
bool canRecognize()
{
    return HandwritingRecognizer::open(HandwritingModel::path()) != nullptr &&
           !demoStrokes(text("一")).isEmpty();
}

// 写字1, started, its pad ready.
struct Started {
    // Opens the window and clicks Command2 to start it. The wait runs only when a pad exists, so a
    // missing pad is left for the test's own ASSERT to report rather than failing here.
    Started()
    {
        f = w.open<FrmShurufa>("FrmShurufa");
        w.fx.click(f->Command2);
        pad = f->pad();
        if (pad) WritingFixture::waitUntilReady(*pad);
    }
    WritingFixture w;
    FrmShurufa* f = nullptr;
    HandwritingPad* pad = nullptr;
};

TEST(HandwritingPad, TheChosenCharacterArrivesInTheFocusedBox)
{
    if (!canRecognize()) GTEST_SKIP() << "no handwriting model or no demo data";
    Started s;
    ASSERT_NE(s.pad, nullptr);
    ASSERT_TRUE(s.pad->isReady());
    // Before anything is written, every candidate button is disabled.
    for (int i = 0; i < HandwritingPad::CandidateCount; ++i)
        EXPECT_FALSE(s.pad->candidateButton(i)->isEnabled());

    s.w.writeOnPad(*s.pad, demoStrokes(text("一")));
    EXPECT_EQ(s.pad->strokes().size(), 1);
    // The recognizer decides the order of the candidates, so the test looks up where 一 landed
    // instead of assuming place 0. The assertion prints the whole list when 一 is absent.
    const qsizetype chosen = s.pad->candidates().indexOf(text("一"));
    ASSERT_GE(chosen, 0) << qPrintable(s.pad->candidates().join(QLatin1Char(' ')));
    QPushButton* button = s.pad->candidateButton(int(chosen));
    EXPECT_EQ(button->text(), text("一"));
    EXPECT_TRUE(button->isEnabled());

    s.w.fx.click(button);
    // Choosing the right character scores one and moves Label1 on to 二. Focus stays on Text1, the
    // strokes and candidates are cleared, and the choice is written to the log.
    EXPECT_EQ(s.w.fx.app.Score, 1);
    EXPECT_EQ(s.f->Label1->Caption(), text("二"));
    EXPECT_EQ(s.w.fx.stage.focusWidget(), s.f->Text1) << "the pad leaves the keyboard focus";
    EXPECT_TRUE(s.pad->strokes().isEmpty());
    EXPECT_TRUE(s.pad->candidates().isEmpty());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(s.w.fx.services.logLines.contains(text("handwriting chose 一")));
}

TEST(HandwritingPad, RewriteClearsTheSquareAndAWrongChoiceStaysInTheBox)
{
    if (!canRecognize()) GTEST_SKIP() << "no handwriting model or no demo data";
    Started s;
    s.w.writeOnPad(*s.pad, demoStrokes(text("口")));
    ASSERT_FALSE(s.pad->candidates().isEmpty());
    // Rewrite empties both the strokes and the candidate list, so the next character starts from a
    // clean square.
    s.w.fx.click(s.pad->rewriteButton());
    EXPECT_TRUE(s.pad->strokes().isEmpty());
    EXPECT_TRUE(s.pad->candidates().isEmpty());

    s.w.writeOnPad(*s.pad, demoStrokes(text("大")));
    const qsizetype big = s.pad->candidates().indexOf(text("大"));
    ASSERT_GE(big, 0);
    s.w.fx.click(s.pad->candidateButton(int(big)));
    // A character that is not the one asked for is still typed into Text1, but the score stays at
    // 0.
    EXPECT_EQ(s.f->Text1->Text(), text("大"));
    EXPECT_EQ(s.w.fx.app.Score, 0);
}

TEST(HandwritingPad, StrokesWrittenBeforeTheModelIsReadAreRecognisedWhenItIs)
{
    if (!canRecognize()) GTEST_SKIP() << "no handwriting model or no demo data";
    WritingFixture w;
    auto* f = w.open<FrmShurufa>("FrmShurufa");
    HandwritingPad* pad = f->pad();
    ASSERT_NE(pad, nullptr);
    // The pad hears of its model through the event loop, which has not turned yet.
    ASSERT_FALSE(pad->isReady());
    QWidget* square = pad->writingArea();
    // The demo strokes are scaled by the square's width over 321. For example, a square 642 wide
    // doubles every point, while one 321 wide replays the strokes unchanged.
    const double scale = square->width() / 321.0;
    for (const Stroke& stroke : demoStrokes(text("十"))) {
        for (qsizetype k = 0; k < stroke.size(); ++k) {
            const QPointF at(stroke[k].x() * scale, stroke[k].y() * scale);
            // Each stroke is a press at its first point followed by moves through the rest, then a
            // release with no button held at its last point. The events are sent straight to the
            // square, so the event loop never turns and the pad stays not ready.
            const QEvent::Type type = k == 0 ? QEvent::MouseButtonPress : QEvent::MouseMove;
            QMouseEvent event(type, at, square->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(square, &event);
        }
        const QPointF end(stroke.last().x() * scale, stroke.last().y() * scale);
        QMouseEvent release(QEvent::MouseButtonRelease, end, square->mapToGlobal(end),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(square, &release);
    }
    // 十 arrives as two strokes that wait unrecognised. Once the model is ready, the waiting
    // strokes are recognised and 十 comes first.
    EXPECT_EQ(pad->strokes().size(), 2);
    EXPECT_TRUE(pad->candidates().isEmpty());
    WritingFixture::waitUntilReady(*pad);
    EXPECT_EQ(pad->candidates().value(0), text("十"));
}

TEST(HandwritingPad, OpensAndClosesWithItsWindow)
{
    WritingFixture w;
    auto* f = w.open<FrmShurufa>("FrmShurufa");
    // A QPointer turns null once the pad is destroyed. settle() runs the pending events so that
    // the removal has happened before the pointer is checked.
    QPointer<HandwritingPad> pad = f->pad();
    ASSERT_FALSE(pad.isNull());
    w.fx.click(f->ImgBack);
    StageFixture::settle();
    EXPECT_TRUE(pad.isNull());
    EXPECT_TRUE(w.fx.services.messages.isEmpty());
}

// A stray click on the pad's button only folds it to its title bar; the next one opens it
// again, and the pad closes with its window, without a word.
TEST(HandwritingPad, FoldsToItsTitleBarAndOpensAgain)
{
    WritingFixture w;
    auto* f = w.open<FrmShurufa>("FrmShurufa");
    QPointer<HandwritingPad> pad = f->pad();
    ASSERT_FALSE(pad.isNull());
    // The open height is kept so the test can check that unfolding restores it exactly and that
    // folding leaves less than a fifth of it.
    const int height = pad->height();
    w.fx.click(pad->foldButton());
    StageFixture::settle();
    ASSERT_FALSE(pad.isNull());
    EXPECT_TRUE(pad->isFolded());
    EXPECT_LT(pad->height(), height / 5);
    EXPECT_FALSE(pad->writingArea()->isVisible());

    w.fx.click(pad->foldButton());
    EXPECT_FALSE(pad->isFolded());
    EXPECT_EQ(pad->height(), height);
    EXPECT_TRUE(pad->writingArea()->isVisible());

    w.fx.click(f->ImgBack);
    StageFixture::settle();
    EXPECT_TRUE(pad.isNull());
    EXPECT_TRUE(w.fx.services.messages.isEmpty());
}

// Before "开  始" no box takes the character: what the child wrote stays on the pad, and
// once the window has started the same choice goes in.
TEST(HandwritingPad, WritingBeforeTheStartStaysOnThePad)
{
    if (!canRecognize()) GTEST_SKIP() << "no handwriting model or no demo data";
    WritingFixture w;
    auto* f = w.open<FrmShurufa>("FrmShurufa");
    HandwritingPad* pad = f->pad();
    ASSERT_NE(pad, nullptr);
    WritingFixture::waitUntilReady(*pad);
    w.writeOnPad(*pad, demoStrokes(text("一")));
    const qsizetype chosen = pad->candidates().indexOf(text("一"));
    ASSERT_GE(chosen, 0);
    // Before Command2 no box takes the choice. The strokes and the candidate at that index stay,
    // and the score does not move.
    w.fx.click(pad->candidateButton(int(chosen)));
    EXPECT_EQ(pad->strokes().size(), 1) << "the writing is still there";
    EXPECT_EQ(pad->candidates().value(int(chosen)), text("一"));
    EXPECT_EQ(w.fx.app.Score, 0);

    w.fx.click(f->Command2);
    w.fx.click(pad->candidateButton(int(chosen)));
    EXPECT_EQ(w.fx.app.Score, 1);
    EXPECT_TRUE(pad->strokes().isEmpty());
}

TEST(HandwritingPad, WithoutAModelTheWindowGoesOnWithTheKeyboard)
{
    // With the fixture's third argument false, the window opens without a pad, shows one message
    // and logs a warning. Typing still scores, and closing the window shows a second message.
    WritingFixture w({text("一二")}, QSize(1024, 768), false);
    auto* f = w.open<FrmShurufa>("FrmShurufa");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->pad(), nullptr);
    EXPECT_EQ(w.fx.services.messages, QStringList{text("找不到手写输入法程序")});
    EXPECT_FALSE(w.fx.services.warnings.isEmpty());
    w.fx.click(f->Command2);
    w.type(text("一"));
    EXPECT_EQ(w.fx.app.Score, 1);
    w.fx.click(f->ImgBack);
    EXPECT_EQ(w.fx.services.messages.last(), text("手写板没有打开！"));
}

TEST(HandwritingPad, StaysOverItsWindowAndUnderTheWindowsOpenedOverIt)
{
    WritingFixture w({text("一")}, QSize(1280, 1024), true);
    auto* f = w.open<FrmShurufa>("FrmShurufa");
    HandwritingPad* pad = f->pad();
    ASSERT_NE(pad, nullptr);
    // On a screen 1280 wide the test expects the pad to be 500 pixels wide.
    EXPECT_EQ(pad->width(), 500) << "the pad grows with the screen";
    QWidget* area = w.fx.stage.screenArea();
    // What the child sees at a point of the stage's area where the pad and the recorder meet.
    const QPoint where = pad->geometry().topLeft() + QPoint(20, 200);
    // Climbs from the deepest widget at the point to the one whose parent is the stage area. That
    // is the window the child sees on top there, or null if nothing is at the point.
    auto topAt = [&](QPoint at) {
        QWidget* top = area->childAt(at);
        while (top && top->parentWidget() != area)
            top = top->parentWidget();
        return top;
    };
    EXPECT_EQ(topAt(where), pad);
    w.fx.click(f->Image2);
    auto* recorder = w.fx.windows.find<FrmShurusz>(QStringLiteral("FrmShurusz"));
    ASSERT_NE(recorder, nullptr);
    // The recorder must cover the point, or the check that it is on top would prove nothing.
    ASSERT_TRUE(recorder->geometry().contains(where));
    EXPECT_EQ(topAt(where), recorder);
    // After Command3 on the recorder, the pad is again the topmost window at that point.
    w.fx.click(recorder->Command3);
    EXPECT_EQ(topAt(where), pad);
}

} // namespace
