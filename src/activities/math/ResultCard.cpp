/*
 * Sum windows where the answer is shown as a card: the rows set number addition, number
 * subtraction and apple addition, the two number rows with right-or-error sound and a drawing pen.
 * The constructor adds the answer picture and, for pen rows, the pen. Left-button presses and
 * drags feed the pen, painting lays its strokes over what CardSum paints, and a click on any of
 * the three pictures wipes them.
 */
#include "activities/math/ResultCard.h"

#include <QPaintEvent>
#include <QPainter>

const SumRow ResultCard::Rows[3] = {
    {.name = "frmNumjia",
     .section = "加法",
     .sign = '+',
     .pictures = "数字",
     .sound = RoundCycle::Sound::RightOrError,
     .scribbles = true},
    {.name = "frmNumjiang",
     .section = "减法",
     .sign = '-',
     .pictures = "数字",
     .sound = RoundCycle::Sound::RightOrError,
     .scribbles = true},
    {.name = "Frmpicjia",
     .section = "加法",
     .sign = '+',
     .pictures = "苹果",
     .sound = RoundCycle::Sound::Silent,
     .scribbles = false},
};

namespace {

constexpr double AnswerLeft = 656;
const SumForm::Layout CardLayout{136, 176, {328, 568}, {432, 320}, {440, 328}, "Timer1"};

} // namespace

ResultCard::ResultCard(AppContext& app, const SumRow& row)
    : CardSum(app, row, CardLayout, AnswerLeft)
{
    Image5 = makePicture(QStringLiteral("Image5"), AnswerLeft, CardLayout.placesTop, 145, 145);
    Picture1->raise(); // the empty box lies over the answer place
    Timer1 = &pauseTimer();
    // Rows without scribbles get no pen, and every mouse and paint handler checks for it, so
    // drawing is off there.
    if (row.scribbles) pen_.emplace(*this);
}

void ResultCard::showProblem()
{
    Image1[0].setPicture(numbers.of(problems.FirstNumber));
    Image1[1].setPicture(numbers.of(problems.SecondNumber));
    // The last answer is cleared before the empty box covers the place again.
    Image5->clearPicture();
    Picture1->show();
}

// Any of the three pictures wipes the drawing; the check also has the answer judged.
void ResultCard::Image6_Click(int i)
{
    if (pen_) pen_->wipe();
    CardSum::Image6_Click(i);
}

void ResultCard::Form_MouseDown(Qt::MouseButton button, double x, double y)
{
    if (pen_ && button == Qt::LeftButton) pen_->press(QPointF(x, y));
}

void ResultCard::Form_MouseMove(Qt::MouseButtons buttons, double x, double y)
{
    if (pen_ && (buttons & Qt::LeftButton)) pen_->drawTo(QPointF(x, y));
}

void ResultCard::paintEvent(QPaintEvent* e)
{
    // The base is painted first so the strokes lie on top, limited to the area being repainted.
    CardSum::paintEvent(e);
    if (!pen_) return;
    QPainter p(this);
    pen_->paint(p, e->rect());
}
