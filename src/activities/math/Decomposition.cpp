/*
 * Runs the number-decomposition activity in three layouts, one per row of Rows. A sum N and its
 * two parts a and b each have a framed box of picture places and a number label, and the problems
 * come from the course's addition problems. Boxes whose role is Shows are filled at once with as
 * many copies of the round's picture as their number. The child drags Picture1 into each Takes
 * box, and every drop adds one copy there. OK compares each Takes box's count with its number,
 * shows the good or bad marks and hands the result to the round cycle. The cycle either moves to
 * the next problem or clears the boxes and asks the same one again.
 */
#include "activities/math/Decomposition.h"

#include "frame/DataPictures.h"
#include "frame/Mdljifeng.h"
#include "shell/core/CourseItems.h"
#include "shell/core/CourseStore.h"
#include "shell/core/Mdlmain.h"
#include "ui/Artwork.h"

using Role = DecompositionRow::Role;

// The boxes of each row are listed in Which order: sum box, first box, second box. Five columns
// give a box of ten places in two rows, three columns a box of nine in three rows.
const DecompositionRow Decomposition::Rows[3] = {
    // N in a pile on top; a and b dropped into the two boxes below.
    {.name = "frmFengjie",
     .sumFrame = &Decomposition::Shape5,
     .sumFrameName = "Shape5",
     .boxes = {{{.frame = {296, 32, 633, 257},
                 .firstCell = {328, 48},
                 .cellSide = 105,
                 .cellStep = 120,
                 .columns = 5,
                 .role = Role::Shows},
                {.frame = {296, 376, 321, 321},
                 .firstCell = {304, 384},
                 .cellSide = 97,
                 .cellStep = 104,
                 .columns = 3,
                 .role = Role::Takes},
                {.frame = {624, 376, 321, 321},
                 .firstCell = {632, 384},
                 .cellSide = 97,
                 .cellStep = 104,
                 .columns = 3,
                 .role = Role::Takes}}},
     .numbersAt = {{{608, 296}, {424, 696}, {768, 696}}},
     .lines = {{{620, 336, 456, 376}, {620, 336, 784, 376}}},
     .okAt = {72, 544},
     .marksAt = {{352, 288}, {776, 288}},
     .markPairs = 2,
     .sounds = true},
    // N in a pile and b in the right box; a dropped into the left box.
    {.name = "FrmFengjie2",
     .sumFrame = &Decomposition::Shape5,
     .sumFrameName = "Shape5",
     .boxes = {{{.frame = {320, 88, 633, 257},
                 .firstCell = {352, 104},
                 .cellSide = 105,
                 .cellStep = 120,
                 .columns = 5,
                 .role = Role::Shows},
                {.frame = {312, 424, 321, 321},
                 .firstCell = {320, 432},
                 .cellSide = 97,
                 .cellStep = 104,
                 .columns = 3,
                 .role = Role::Takes},
                {.frame = {640, 424, 321, 321},
                 .firstCell = {648, 432},
                 .cellSide = 97,
                 .cellStep = 104,
                 .columns = 3,
                 .role = Role::Shows}}},
     .numbersAt = {{{632, 352}, {272, 568}, {968, 568}}},
     .lines = {{{644, 392, 472, 424}, {644, 392, 800, 424}}},
     .okAt = {64, 640},
     .marksAt = {{528, 330}, {}}, // left of N, which the designed place covered
     .markPairs = 1,
     .sounds = false},
    // a and b in the two boxes on top; N dropped into the box of ten below.
    {.name = "FrmFengjie3",
     .sumFrame = &Decomposition::Shape4,
     .sumFrameName = "Shape4",
     .boxes = {{{.frame = {328, 464, 633, 249},
                 .firstCell = {384, 488},
                 .cellSide = 97,
                 .cellStep = 104,
                 .columns = 5,
                 .role = Role::Takes},
                {.frame = {328, 56, 321, 321},
                 .firstCell = {336, 64},
                 .cellSide = 97,
                 .cellStep = 104,
                 .columns = 3,
                 .role = Role::Shows},
                {.frame = {656, 56, 321, 321},
                 .firstCell = {664, 64},
                 .cellSide = 97,
                 .cellStep = 104,
                 .columns = 3,
                 .role = Role::Shows}}},
     .numbersAt = {{{636, 720}, {288, 200}, {984, 200}}},
     .lines = {{{488, 377, 644, 464}, {816, 377, 644, 464}}},
     .okAt = {64, 624},
     .marksAt = {{584, 376}, {}},
     .markPairs = 1,
     .sounds = false},
};

namespace {

constexpr double PictureSide = 129;
constexpr double OkWidth = 89;
constexpr double OkHeight = 81;
constexpr double MarkSide = 92;
const QColor BoxFill(255, 255, 255);
const QColor BoxBorder(120, 150, 200);

Label* makeNumberLabel(Form& form, const QString& name, QPointF at)
{
    auto* label = form.make<Label>(name);
    label->Move(at.x(), at.y(), 1, 1);
    label->setFont(QStringLiteral("宋体"), 26.25, true);
    label->setForeColor(QColor(200, 40, 30));
    label->setTransparent(true);
    label->setWordWrap(false);
    label->setAutoSize(true);
    return label;
}

Line* makeLine(Form& form, const QString& name, const QLineF& ends)
{
    auto* line = form.make<Line>(name);
    line->setEnds(ends.x1(), ends.y1(), ends.x2(), ends.y2());
    line->setLineColor(BoxBorder);
    line->setLineWidth(3);
    return line;
}

} // namespace

Decomposition::Decomposition(AppContext& app, const DecompositionRow& row)
    : ActivityForm(app, QString::fromUtf8(row.name))
    , drag(*this, 8, {.drop = [this](int) { Picture1_MouseUp(); }})
    , problems(*this, QStringLiteral("加法"), QLatin1Char('+'))
    , cycle(*this,
            {.sound = row.sounds ? RoundCycle::Sound::RightOrError : RoundCycle::Sound::Silent,
             .reward = RoundCycle::Reward::AtAnswer,
             .afterWrong = RoundCycle::AfterWrong::SameAgain},
            Feedback::Pause{*Timer2, 2000},
            {.nextRound =
                 [this] {
                     // The problem number goes up before zhaiRu, so NextProblem reads the
                     // following problem. sameAgain leaves the number as it is, so the same sum
                     // returns, with a newly drawn picture.
                     ++problems.ProblemNumber;
                     clearBoxes();
                     zhaiRu();
                 },
             .sameAgain =
                 [this] {
                     clearBoxes();
                     zhaiRu();
                 }})
    , row_(row)
{
    using W = DecompositionRow::Which;
    // The row's member pointer picks whether Shape5 or Shape4 becomes the sum frame; frameOf takes
    // Shape5 when it is set and Shape4 otherwise.
    makeBox(W::SumBox, this->*row.sumFrame, QString::fromLatin1(row.sumFrameName), Image4,
            QStringLiteral("Image4"));
    makeBox(W::FirstBox, Shape1, QStringLiteral("Shape1"), Image2, QStringLiteral("Image2"));
    makeBox(W::SecondBox, Shape3, QStringLiteral("Shape3"), Image3, QStringLiteral("Image3"));

    Line1 = makeLine(*this, QStringLiteral("Line1"), row.lines[0]);
    Line2 = makeLine(*this, QStringLiteral("Line2"), row.lines[1]);
    Label4 = makeNumberLabel(*this, QStringLiteral("Label4"), row.numbersAt[W::SumBox]);
    Label2 = makeNumberLabel(*this, QStringLiteral("Label2"), row.numbersAt[W::FirstBox]);
    Label3 = makeNumberLabel(*this, QStringLiteral("Label3"), row.numbersAt[W::SecondBox]);
    repeatsInstruction(*Label4);

    Shape2 = make<Shape>(QStringLiteral("Shape2"), Shape::Kind::Circle);
    Shape2->Move(row.okAt.x(), row.okAt.y(), OkWidth, OkHeight);
    Shape2->setFill(QColor(255, 214, 0));
    Shape2->setBorder(QColor(230, 150, 0), 3);
    Label1 = make<Label>(QStringLiteral("Label1"), QStringLiteral("OK"));
    Label1->Move(row.okAt.x(), row.okAt.y(), OkWidth, OkHeight);
    Label1->setFont(QStringLiteral("宋体"), 24, true);
    Label1->setTransparent(true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setHandCursor();
    connect(Label1, &Control::Click, this, [this] { Label1_Click(); });

    // The good mark of a pair is 0 (or 3), the bad one 1 (or 2).
    for (int pair = 0; pair < row.markPairs; ++pair) {
        const QRectF at(row.marksAt[pair], QSizeF(MarkSide, MarkSide));
        for (int bad = 0; bad < 2; ++bad) {
            auto* mark = make<Image>(QStringLiteral("Image5"));
            mark->Move(at.left(), at.top(), at.width(), at.height());
            mark->setPicture(bad ? Artwork::bad() : Artwork::good());
            mark->hide();
            // With two pairs, the second pair's good mark lands on index 3 - 0 = 3 and its bad
            // mark on 3 - 1 = 2; Label1_Click relies on those indices.
            Image5.setDesigned(pair == 0 ? bad : 3 - bad, mark);
        }
    }

    // Picture1 is the picture the child drags. Its image is what each drop copies into a box, and
    // drag.returnHome puts it back after every drop.
    Picture1 = make<PictureBox>(QStringLiteral("Picture1"));
    Picture1->Move(0, 0, PictureSide, PictureSide);
    Picture1->setBackColor(Qt::white);
    Picture1->setHandCursor();
    drag.follow(*Picture1);
}

// A box: its frame and its places, ten in two rows or nine in three.
void Decomposition::makeBox(DecompositionRow::Which which, Shape*& frame, const QString& frameName,
                            ControlArray<Image>& cells, const QString& cellName)
{
    const DecompositionRow::Box& box = row_.boxes[which];
    frame = make<Shape>(frameName, Shape::Kind::Rectangle);
    frame->Move(box.frame.left(), box.frame.top(), box.frame.width(), box.frame.height());
    frame->setFill(BoxFill);
    frame->setBorder(BoxBorder, 3);
    // Place k sits at column k % columns and row k / columns. In a three-column box with step 104,
    // place 4 is at firstCell + (104, 104) and place 8 at firstCell + (208, 208).
    const int places = box.columns == 5 ? 10 : 9;
    for (int k = 0; k < places; ++k) {
        auto* cell = make<Image>(cellName);
        cell->Move(box.firstCell.x() + k % box.columns * box.cellStep,
                   box.firstCell.y() + k / box.columns * box.cellStep, box.cellSide, box.cellSide);
        cell->setStretch(true);
        cells.setDesigned(k, cell);
    }
}

ControlArray<Image>& Decomposition::cellsOf(int which)
{
    // Any index other than the sum or first box maps to the second box.
    return which == DecompositionRow::SumBox     ? Image4
           : which == DecompositionRow::FirstBox ? Image2
                                                 : Image3;
}

Shape& Decomposition::frameOf(int which) const
{
    // Only one of Shape5 and Shape4 is made for a row, so the sum frame is whichever one is set.
    if (which == DecompositionRow::SumBox) return Shape5 ? *Shape5 : *Shape4;
    return which == DecompositionRow::FirstBox ? *Shape1 : *Shape3;
}

int Decomposition::numberOf(int which) const
{
    switch (which) {
    case DecompositionRow::SumBox:
        // The sum box stands for the problem's result, and the two parts for its first and second
        // numbers.
        return problems.result();
    case DecompositionRow::FirstBox:
        return problems.FirstNumber;
    default:
        return problems.SecondNumber;
    }
}

void Decomposition::Form_Load()
{
    problems.ProblemNumber = 0; // the first read falls through to problem 1
    ScaleForm(app(), *this);
    InitRewards(*this);
    LoadCourseItems(app(), *Txtini, QStringLiteral("图片"), QStringLiteral("图片"),
                    QStringLiteral("数学课程"));
    pictures.load(app(), QStringLiteral("pic/sxpic"), ItemsJustRead(app(), *Txtini));
    // Frames and lines go behind the cells and labels, so the pictures and numbers stay visible
    // over the white ground of each box.
    for (int which = 0; which < 3; ++which)
        frameOf(which).lower();
    Line1->lower();
    Line2->lower();
    // Centred above "OK".
    Picture1->Move(Label1->Left() - (Picture1->Width() - Label1->Width()) / 2,
                   Label1->Top() - Picture1->Height() - Label1->Height() / 2);
    // Lines keep their design ends through the rescaling; they follow the boxes here, on
    // any screen.
    for (Line* line : {Line1, Line2})
        line->setEnds(line->X1() * app().ScaleX, line->Y1() * app().ScaleY,
                      line->X2() * app().ScaleX, line->Y2() * app().ScaleY);
    zhaiRu();
}

// A new sum (or the same again) and a new picture: the boxes that show theirs at once are
// filled, the others wait for the child.
void Decomposition::zhaiRu()
{
    // Drop counts start at zero every round, a repeated one included, so earlier drops never carry
    // over.
    dropCounts.fill(0);
    Image5.forEach([](int, Image& mark) { mark.hide(); });
    // RandomOrder[1] picks the round's picture. It is painted into Picture1, whose image then
    // fills the Shows boxes and every copy a drop leaves.
    MakeRandomOrder(app(), pictures.size());
    Picture1->raise();
    Picture1->Cls();
    if (!pictures.empty())
        Picture1->PaintPicture(pictures.at(app().RandomOrder[1]), 0, 0, Picture1->width(),
                               Picture1->height());
    // asked_ is false when no problem is available. The picture, OK and its disc are then hidden,
    // and nothing can be dragged or judged.
    asked_ = problems.NextProblem();
    // Without a sum there is nothing to take or to judge.
    Picture1->setVisible(asked_);
    Label1->setVisible(asked_);
    Shape2->setVisible(asked_);
    if (!asked_) return;
    for (int which = 0; which < 3; ++which) {
        if (row_.boxes[which].role != Role::Shows) continue;
        ControlArray<Image>& cells = cellsOf(which);
        // A box shows at most its place count: a number of 12 in a box of ten fills all ten
        // places. tooLarge_ makes sure the warning is given only once per problem number.
        const int shown = std::min(numberOf(which), cells.count());
        if (numberOf(which) > cells.count() && !tooLarge_.contains(problems.ProblemNumber)) {
            tooLarge_.insert(problems.ProblemNumber);
            app().services.warn(QStringLiteral("数学课程 [加法] %1=%2: a box shows at most %3 "
                                               "pictures")
                                    .arg(problems.ProblemNumber)
                                    .arg(problems.ProblemText)
                                    .arg(cells.count()));
        }
        for (int k = 0; k < shown; ++k)
            cells[k].setPicture(Picture1->image());
    }
    // All three numbers are captioned, the Takes boxes' too, so the child sees how many pictures
    // each box needs.
    Label2->setCaption(QString::number(problems.FirstNumber));
    Label3->setCaption(QString::number(problems.SecondNumber));
    Label4->setCaption(QString::number(problems.result()));
}

// A drop on the centre of a box the child fills leaves a copy there: one more counted, up
// to as many as the box has places (further drops refill the last place). Anywhere else
// the picture just goes back.
void Decomposition::Picture1_MouseUp()
{
    // Boxes are tried second, first, then sum. Only Takes boxes count, and the first one whose
    // frame holds the pointer gets the drop.
    for (int which :
         {DecompositionRow::SecondBox, DecompositionRow::FirstBox, DecompositionRow::SumBox}) {
        if (row_.boxes[which].role != Role::Takes) continue;
        if (!drag.within(drag.pointer(), frameOf(which))) continue;
        ControlArray<Image>& cells = cellsOf(which);
        // The count stops at the box's places. In a box of nine, a tenth drop leaves the count at
        // 9 and writes place 8 again.
        dropCounts[which] = int16_t(std::min(dropCounts[which] + 1, cells.count()));
        if (row_.sounds) PlayWave(app(), QStringLiteral("pingturight"));
        drag.returnHome(*Picture1);
        cells[dropCounts[which] - 1].setPicture(Picture1->image());
        return;
    }
    if (row_.sounds) PlayWave(app(), QStringLiteral("mousemove"));
    drag.returnHome(*Picture1);
}

// "OK": right when every box the child fills holds its number of pictures.
void Decomposition::Label1_Click()
{
    if (!asked_) return;
    bool right = true;
    // Shows boxes are not compared, so their preset pictures never make an answer wrong.
    for (int which = 0; which < 3; ++which)
        if (row_.boxes[which].role == Role::Takes && dropCounts[which] != numberOf(which))
            right = false;
    // OK clicked again while the marks show: the last judgement is the one shown.
    Image5.forEach([](int, Image& mark) { mark.hide(); });
    // The first pair of marks always shows; the second shows only in rows with two mark pairs.
    if (right) {
        Image5[0].show();
        if (row_.markPairs > 1) Image5[3].show();
    } else {
        Image5[1].show();
        if (row_.markPairs > 1) Image5[2].show();
    }
    // The cycle was set up to reward at the answer, pause 2000 ms on Timer2, and after a wrong
    // answer run sameAgain.
    cycle.answer(right);
}

void Decomposition::clearBoxes()
{
    // Every place in all three boxes loses its picture, the Shows boxes included, because zhaiRu
    // refills them for the next sum.
    for (int which = 0; which < 3; ++which)
        cellsOf(which).forEach([](int, Image& cell) { cell.clearPicture(); });
}
