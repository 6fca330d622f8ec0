/*
 * Animates the stroke order of the current character in a small square window with a caption strip
 * under it. Form_Load resets both counters, reads the strokes and starts Timer2. Each Timer2 tick
 * begins one stroke: it puts a dot at the stroke's first point and starts Timer1. Each Timer1 tick
 * then draws a line to the stroke's next point. StrokeIndex and PointIndex count from 1, and 0
 * means none has begun, so both handlers index with the counter minus one.
 */
#include "activities/language/FrmShuruys.h"

#include "activities/language/StrokeBox.h"
#include "frame/UserFiles.h"
#include "shell/core/Mdlmain.h"

#include <QFile>

namespace {

// Beside the model character of the writing windows, clear of the pad.
const QPointF Design(250, 110);
// Height of the caption strip under the square, so the window is BoxSide wide and BoxSide plus
// this tall.
constexpr double StripHeight = 56;

} // namespace

FrmShuruys::FrmShuruys(AppContext& app, const QString& name)
    : ActivityForm(app, name, ScaleUnit::Pixels, Strip::WithoutRewards)
{
    setCaption(QStringLiteral("笔顺演示"));
    Move(Design.x(), Design.y(), StrokeFile::BoxSide, StrokeFile::BoxSide + StripHeight);

    Picture1 = StrokeBox::make(*this, 0, 0);

    Label1 = make<Label>(QStringLiteral("Label1"), Caption());
    Label1->Move(0, StrokeFile::BoxSide, StrokeFile::BoxSide, StripHeight);
    Label1->setFont(QStringLiteral("黑体"), 18, true);
    Label1->setForeColor(Qt::white);
    Label1->setBackColor(QColor(0, 110, 120));
    Label1->setAlignment(Qt::AlignVCenter | Qt::AlignHCenter);
    repeatsInstruction(*Label1);

    ImgBack->Move(StrokeFile::BoxSide - 52, StrokeFile::BoxSide + 4, 48, 48);
    ImgBack->ZOrder();

    connect(Timer1, &Timer::Tick, this, [this] { Timer1_Timer(); });
    connect(Timer2, &Timer::Tick, this, [this] { Timer2_Timer(); });
}

void FrmShuruys::Form_Load()
{
    ScaleForm(app(), *this);
    StrokeBox::fitPen(*Picture1);
    StrokeIndex = PointIndex = 0;
    Picture1->Cls();
    // With no strokes, Timer2's first tick finds 1 > 0 and stops at once, so nothing is drawn.
    strokes_ = readStrokes();
    Timer2->start(StrokeMs);
}

// The character's stroke file: the one saved for this user first, then the one shipped.
Strokes FrmShuruys::readStrokes()
{
    const QString character = app().CurrentCharacter;
    const QString path =
        FindUserFile(app(), QStringLiteral("data"), character + QStringLiteral(".ini"));
    if (path.isEmpty()) {
        app().services.log(QStringLiteral("no strokes for ") + character);
        return {};
    }
    QFile file(path);
    // The size is checked before opening, so a file over MaxBytes is never read.
    if (file.size() > StrokeFile::MaxBytes || !file.open(QIODevice::ReadOnly)) {
        app().services.warn(QStringLiteral("Cannot read the stroke file %1").arg(path));
        return {};
    }
    QStringList problems;
    // Parsing still returns the strokes it could read, and each problem becomes its own warning.
    const Strokes strokes = StrokeFile::parse(file.readAll(), &problems);
    for (const QString& problem : problems)
        app().services.warn(QStringLiteral("%1: %2").arg(path, problem));
    return strokes;
}

// The next stroke starts with a dot at its first point. A long stroke still being drawn is
// finished first, so that no stroke is left half drawn.
void FrmShuruys::Timer2_Timer()
{
    // Timer1_Timer is called directly until it stops itself: a stroke of k points ends after k+1
    // calls.
    while (Timer1->isRunning())
        Timer1_Timer();
    ++StrokeIndex;
    // With 3 strokes, the fourth tick sees 4 > 3, stops, and resets, so the next start begins
    // again from the first stroke.
    if (StrokeIndex > strokes_.size()) {
        Timer2->stop();
        StrokeIndex = 0;
        return;
    }
    const QPointF first = StrokeBox::onScreen(*Picture1, strokes_[StrokeIndex - 1].first());
    Picture1->PSet(first.x(), first.y());
    // Timer1's ticks then walk the points from the start of this stroke.
    PointIndex = 0;
    Timer1->start(PointMs);
}

void FrmShuruys::Timer1_Timer()
{
    ++PointIndex;
    // value() gives an empty stroke for an index out of range, so a tick with no stroke begun
    // stops at once (1 > 0).
    const Stroke& stroke = strokes_.value(StrokeIndex - 1);
    // For a stroke of 4 points, ticks 1 to 4 draw to points 1 to 4, and tick 5 stops.
    if (PointIndex > stroke.size()) {
        Timer1->stop();
        PointIndex = 0;
        return;
    }
    const QPointF next = StrokeBox::onScreen(*Picture1, stroke[PointIndex - 1]);
    Picture1->LineTo(next.x(), next.y());
}

void FrmShuruys::paintEvent(QPaintEvent* e)
{
    ActivityForm::paintEvent(e);
    // The frame is drawn after the base painting, so it stays on top.
    StrokeBox::paintWindowFrame(*this);
}
