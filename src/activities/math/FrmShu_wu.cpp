/*
 * Runs the take-as-many window. The constructor builds ten white boxes, the number and OK discs,
 * and the draggable Picture2, whose drops go to Picture2_MouseUp. zhaiRu paints a course picture
 * into Picture2 and draws the number N. Each drop copies the picture into the box it lands on and
 * adds one to ClickCount. OK compares the count with N through cycle, which gives no pause and,
 * right or wrong, clears every box and calls zhaiRu.
 */
#include "activities/math/FrmShu_wu.h"

#include "frame/DataPictures.h"
#include "frame/Mdljifeng.h"
#include "shell/core/CourseItems.h"
#include "shell/core/CourseStore.h"
#include "shell/core/Mdlmain.h"

namespace {

constexpr int Boxes = 10;
constexpr double BoxSide = 161;
constexpr double BoxLefts[5] = {104, 272, 440, 608, 776};
constexpr double BoxTops[2] = {360, 528};
} // namespace

FrmShu_wu::FrmShu_wu(AppContext& app, const QString& name)
    : ActivityForm(app, name)
    , drag(*this, 10, {.drop = [this](int) { Picture2_MouseUp(); }})
    , cycle(*this, {.afterWrong = RoundCycle::AfterWrong::NextRound}, Feedback::None{},
            {.nextRound = [this] {
                for (int i = 0; i < Boxes; ++i)
                    Picture1[i].Cls();
                zhaiRu();
            }})
{
    for (int i = 0; i < Boxes; ++i) {
        auto* box = make<PictureBox>(QStringLiteral("Picture1"));
        // The boxes stand in two rows of five. Box 7, for example, goes to column 7 % 5 = 2 (left
        // 440) and row 7 / 5 = 1 (top 528).
        box->Move(BoxLefts[i % 5], BoxTops[i / 5], BoxSide, BoxSide);
        box->setBackColor(Qt::white);
        box->setBorder(true);
        Picture1.setDesigned(i, box);
    }
    Label2 =
        makeRoundLabel(QStringLiteral("Label2"), QStringLiteral("Shape1"), 320, 120, 89, Shape1);
    repeatsInstruction(*Label2);
    Label1 =
        makeRoundLabel(QStringLiteral("Label1"), QStringLiteral("Shape2"), 632, 120, 81, Shape2);
    Label1->setCaption(QStringLiteral("OK"));
    Label1->setHandCursor();
    connect(Label1, &Control::Click, this, [this] { PangDuang(); });

    Picture2 = make<PictureBox>(QStringLiteral("Picture2"));
    Picture2->Move(440, 88, BoxSide, BoxSide);
    Picture2->setBackColor(Qt::white);
    Picture2->setHandCursor();
    drag.follow(*Picture2);
}

// A 48-point caption centred on a disc.
Label* FrmShu_wu::makeRoundLabel(const QString& name, const QString& discName, double left,
                                 double top, double height, Shape*& disc)
{
    disc = make<Shape>(discName, Shape::Kind::Circle);
    // The disc is always 89 wide; only its height comes from the caller: 89 for the number, 81 for
    // OK.
    disc->Move(left, top, 89, height);
    disc->setFill(QColor(255, 214, 0));
    disc->setBorder(QColor(230, 150, 0), 3);
    auto* label = make<Label>(name);
    label->Move(left, top, 89, height);
    label->setFont(QStringLiteral("宋体"), 48, false);
    label->setTransparent(true);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(false);
    label->setFitInsideEllipse(true);
    return label;
}

void FrmShu_wu::Form_Load()
{
    ScaleForm(app(), *this);
    InitRewards(*this);
    ClickCount = 0;
    LoadCourseItems(app(), *Txtini, QStringLiteral("图片"), QStringLiteral("图片"),
                    QStringLiteral("数学课程"));
    pictures.load(app(), QStringLiteral("pic/sxpic"), ItemsJustRead(app(), *Txtini));
    zhaiRu();
    // Puts OK at the top of the stacking order once the first round is laid.
    Label1->raise();
}

// A new picture and a new number, from 1 to the number of the course's pictures.
void FrmShu_wu::zhaiRu()
{
    AppContext& a = app();
    ClickCount = 0;
    MakeRandomOrder(a, pictures.size());
    Picture2->Cls();
    // With no course pictures, Picture2 stays blank instead of asking pictures.at for an item.
    if (!pictures.empty())
        Picture2->PaintPicture(pictures.at(a.RandomOrder[1]), 0, 0, Picture2->width(),
                               Picture2->height());
    // The max keeps the range at least 1, so N is still drawn when no pictures were read.
    MakeRandomOrder2(a, std::max(pictures.size(), 1));
    N = a.RandomOrder2[1];
    Label2->setCaption(QString::number(N));
}

// A drop on a box leaves the picture there (the white box takes it by AND); dropped twice
// on one box, it counts twice. The picture always goes back.
void FrmShu_wu::Picture2_MouseUp()
{
    for (int i = 0; i < Boxes; ++i) {
        PictureBox& box = Picture1[i];
        if (!drag.within(drag.pointer(), box)) continue;
        ++ClickCount;
        // The boxes are white and are cleared only between rounds. ANDing therefore copies the
        // picture's darker pixels, and earlier copies in the same box stay visible.
        BitBlt(box, 0, 0, box.width(), box.height(), *Picture2, 0, 0, RasterOp::And);
    }
    drag.returnHome(*Picture2);
}

// "OK": right when as many were taken as the number says.
void FrmShu_wu::PangDuang()
{
    cycle.answer(ClickCount == N);
}
