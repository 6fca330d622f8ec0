/*
 * Runs the picture-sequence memory game through its timers. A click on Image1 deals through game_
 * and lays out the hidden rows. Timer2 then shows the sequence one picture per step, and Timer4
 * brings the rows and tick boxes. A tick goes to game_, and after a short moment Timer1 hands the
 * judgement to cycle. Image1 serves in turn as start button, sequence display and judgement
 * picture, and its next click starts again.
 */
#include "activities/memory/FrmMemory2.h"

#include "activities/memory/MemoryLesson.h"
#include "frame/DataPictures.h"
#include "frame/Mdljifeng.h"
#include "shell/core/Mdlmain.h"
#include "ui/Artwork.h"

#include <QPainter>
#include <algorithm>

namespace {

constexpr int Rows = MemoryRows::Rows;
constexpr int RowLength = MemoryRows::RowLength;
// The pause between sequence pictures, and before the rows appear.
constexpr int SequenceStepMs = 1500;
constexpr int RowTops[] = {64, 240, 416, 592};
constexpr int FrameTops[] = {224, 400, 576, 48}; // behind rows 2, 3, 4, 1
constexpr int DiscTops[] = {208, 384, 560, 32};
constexpr int TickTops[] = {80, 256, 432, 616};
const QColor FrameColour(214, 232, 252);
const QColor DiscColour(255, 214, 0);
const QString Tick = QStringLiteral("√");

// The start button: a round green button with a white arrow to press.
QPixmap paintStartPicture()
{
    // Drawn on a 256-pixel square; Image1 stretches it to its own size.
    QPixmap picture(256, 256);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 120, 50), 10));
    p.setBrush(QColor(70, 190, 90));
    p.drawEllipse(QRectF(8, 8, 240, 240));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const QPointF arrow[] = {{98, 68}, {98, 188}, {196, 128}};
    p.drawPolygon(arrow, 3);
    return picture;
}

} // namespace

FrmMemory2::FrmMemory2(AppContext& app, const QString& name)
    : ActivityForm(app, name)
    , cycle(*this, {}, Feedback::None{},
            {.nextRound =
                 [this] {
                     // Only the designed first picture of each row stays loaded for the next deal.
                     for (int r = 1; r <= Rows; ++r)
                         row(r).UnloadAllButFirst();
                     Image1->setPicture(goodPicture_);
                 },
             .sameAgain =
                 [this] {
                     // The rows stay, hidden, for the same sequence again.
                     for (int r = 1; r <= Rows; ++r)
                         row(r).forEach([](int, Image& picture) { picture.hide(); });
                     Image1->setPicture(badPicture_);
                 }})
    , startPicture_(paintStartPicture())
{
    for (int i = 0; i < Rows; ++i) {
        auto* frame = make<Shape>(QStringLiteral("Shape1"), Shape::Kind::RoundedRectangle);
        frame->Move(160, FrameTops[i], 593, 137);
        frame->setFill(FrameColour);
        frame->setNoBorder();
        Shape1.setDesigned(i, frame);
        auto* disc = make<Shape>(QStringLiteral("Shape2"), Shape::Kind::Circle);
        disc->Move(696, DiscTops[i], 177, 169);
        disc->setFill(DiscColour);
        disc->setNoBorder();
        Shape2.setDesigned(i, disc);
    }
    ControlArray<Image>* rows[] = {&Image2, &Image3, &Image4, &Image5};
    for (int i = 0; i < Rows; ++i) {
        auto* picture = make<Image>(QStringLiteral("Image%1").arg(i + 2));
        picture->Move(176, RowTops[i], 113, 113);
        picture->setStretch(true);
        rows[i]->setDesigned(picture);
    }
    for (int i = 0; i < Rows; ++i) {
        auto* box = make<Label>(QStringLiteral("Label1"));
        box->Move(752, TickTops[i], 73, 73);
        box->setBackColor(Qt::white);
        box->setForeColor(QColor(255, 0, 0));
        box->setFont(QStringLiteral("宋体"), 48, true);
        box->setAlignment(Qt::AlignCenter);
        box->setWordWrap(false);
        box->setHandCursor();
        Label1.setDesigned(i, box);
    }
    Label1.onClick([this](int k) { Label1_Click(k); });

    Image1 = make<Image>(QStringLiteral("Image1"));
    Image1->Move(544, 320, 129, 129);
    Image1->setStretch(true);
    Image1->setPicture(startPicture_);
    Image1->setHandCursor();
    connect(Image1, &Control::Click, this, [this] { Image1_Click(); });

    connect(Timer1, &Timer::Tick, this, [this] { Timer1_Timer(); });
    connect(Timer2, &Timer::Tick, this, [this] { Timer2_Timer(); });
    connect(Timer4, &Timer::Tick, this, [this] { Timer4_Timer(); });
}

ControlArray<Image>& FrmMemory2::row(int r)
{
    // Any r other than 1, 2 or 3 gives row 4.
    switch (r) {
    case 1:
        return Image2;
    case 2:
        return Image3;
    case 3:
        return Image4;
    default:
        return Image5;
    }
}

void FrmMemory2::Form_Load()
{
    ScaleForm(app(), *this);
    InitRewards(*this);
    centreImage1();
    const int count = ReadLessonPictureCount(*this);
    game_ = MemoryRows(count);
    // Each row shows four different pictures.
    if (!EnoughLessonPictures(*this, count, MemoryRows::RowLength)) return;
    goodPicture_ = LoadJudgementPicture(app(), true);
    badPicture_ = LoadJudgementPicture(app(), false);
    // Tick boxes, frames, discs and the rows' first pictures stay hidden until the rows are shown.
    showTicking(false);
    for (int r = 1; r <= Rows; ++r)
        row(r)[0].hide();
}

// Starts a new question, or after a wrong tick shows the same one again.
void FrmMemory2::Image1_Click()
{
    const bool dealt = game_.start([this](int n) {
        // RandomOrder is read from index 1, so n is kept at most size - 1 and the slice stays
        // inside it. With size 11, n = 14 becomes 10 and takes elements 1 to 10.
        n = std::clamp(n, 0, int(app().RandomOrder.size()) - 1);
        MakeRandomOrder(app(), n);
        return std::vector<int>(app().RandomOrder.begin() + 1, app().RandomOrder.begin() + 1 + n);
    });
    if (dealt) {
        Image1->setEnabled(false);
        layRows();
    }
    // Runs whether or not start dealt anew; the 1 ms start brings the first picture almost at
    // once.
    Timer2->start(1);
}

void FrmMemory2::layRows()
{
    for (int r = 1; r <= Rows; ++r) {
        ControlArray<Image>& pictures = row(r);
        for (int k = 1; k <= RowLength; ++k) {
            pictures.Load(k);
            Image& shown = pictures[k - 1];
            shown.hide();
            // Pictures sit one width plus 5 apart from the first: with left 176 and width 113,
            // picture 3 goes to 412.
            shown.setLeft((pictures[0].Width() + 5) * (k - 1) + pictures[0].Left());
            shown.setPicture(app().ItemPictures[size_t(game_.row(r)[size_t(k - 1)])]);
        }
    }
    // Behind everything, the discs over the frames' ends.
    for (int i = 0; i < Rows; ++i)
        Shape2[i].lower();
    // Lowered after the discs, the frames end at the very bottom, with the discs just above them
    // and the rows and tick boxes over both.
    for (int i = 0; i < Rows; ++i)
        Shape1[i].lower();
}

// The four pictures one after the other, left and right of the middle by turns.
void FrmMemory2::Timer2_Timer()
{
    // The first tick came after 1 ms; from here each step waits SequenceStepMs.
    Timer2->setInterval(SequenceStepMs);
    if (const std::optional<int> item = game_.nextInSequence()) {
        const double middle = ScaleWidth() / 2;
        // Odd steps go left, even steps right: with a width of 1000 and Image1 129 wide, left is
        // 242 and right is 629.
        const bool left = game_.shownSteps() % 2 != 0;
        Image1->setLeft(left ? middle - 2 * Image1->Width() : middle + Image1->Width());
        Image1->setPicture(app().ItemPictures[size_t(*item)]);
        Image1->show();
        return;
    }
    Timer2->stop();
    Image1->clearPicture();
    Image1->hide();
    // Once the sequence is out, the rows come one step later.
    Timer4->start(SequenceStepMs);
}

// The rows and their tick boxes.
void FrmMemory2::Timer4_Timer()
{
    Timer4->stop();
    showTicking(true);
    for (int r = 1; r <= Rows; ++r)
        for (int k = 0; k < RowLength; ++k)
            row(r)[k].show();
}

void FrmMemory2::Label1_Click(int k)
{
    // Only one box holds the tick: a second click moves it.
    Label1.forEach([](int, Label& box) { box.setCaption({}); });
    Label1[k].setCaption(Tick);
    game_.tick(k);
    // The 100 ms lets the tick be seen before the judgement replaces the rows.
    Timer1->start(100);
}

// The tick has been seen: the rows give way to the judgement, which is also the button
// for what comes next.
void FrmMemory2::Timer1_Timer()
{
    Timer1->stop();
    Image1->show();
    // Only the first pictures are hidden here; the others are unloaded or hidden by the nextRound
    // and sameAgain handlers given to cycle.
    for (int r = 1; r <= Rows; ++r)
        row(r)[0].hide();
    // The sequence left Image1 to one side; it returns to the middle as the judgement picture.
    centreImage1();
    Image1->setEnabled(true);
    Label1.forEach([](int, Label& box) { box.setCaption({}); });
    showTicking(false);
    cycle.answer(game_.judge());
}

void FrmMemory2::showTicking(bool shown)
{
    for (int i = 0; i < Rows; ++i) {
        Label1[i].setVisible(shown);
        Shape1[i].setVisible(shown);
        Shape2[i].setVisible(shown);
    }
}

void FrmMemory2::centreImage1()
{
    Image1->setLeft((ScaleWidth() - Image1->Width()) / 2);
}
