/*
 * Runs picture counting: up to ten cells show N copies of one picture, and the child clicks the
 * card that tells how many there are, counting in ones or in twos. Rndnum draws N and the picture,
 * then fills the first N cells. Label2_Click judges through cycle, whose nextRound empties the
 * cells and draws again.
 */
#include "activities/math/PictureCards.h"

#include "activities/math/NumberCards.h"
#include "frame/DataPictures.h"
#include "frame/Mdljifeng.h"
#include "shell/core/CourseItems.h"
#include "shell/core/CourseStore.h"
#include "shell/core/Mdlmain.h"

const PictureCards::Row PictureCards::Rows[2] = {
    {.name = "frmWu_shu",
     .cardTops = {520, 624},
     .step = 1,
     .coursePictures = true,
     .roundFontSize = 50},
    {.name = "frmQunshu",
     .cardTops = {528, 632},
     .step = 2,
     .coursePictures = false,
     .roundFontSize = 48},
};

namespace {

constexpr int Cells = 10;
constexpr double CellSide = 145;
constexpr double CellLefts[5] = {120, 288, 456, 624, 792};
constexpr double CellTops[2] = {80, 248};
} // namespace

PictureCards::PictureCards(AppContext& app, const Row& row)
    : ActivityForm(app, QString::fromUtf8(row.name))
    , cycle(*this, {.afterWrong = RoundCycle::AfterWrong::SameAgain}, Feedback::None{},
            {.nextRound =
                 [this] {
                     clearPictures();
                     Rndnum();
                 }})
    , row_(row)
{
    for (int k = 0; k < Cells; ++k) {
        auto* cell = make<Image>(QStringLiteral("Image1"));
        cell->Move(CellLefts[k % 5], CellTops[k / 5], CellSide, CellSide);
        cell->setStretch(true);
        Image1.setDesigned(k, cell);
    }
    makeNumberCards(*this, Label2, Shape1, row.cardTops);
    Label2.onClick([this](int k) { Label2_Click(k); });
    for (int k = 0; k < Cells; ++k)
        Label2[k].setCaption(QString::number(row.step * (k + 1)));
}

void PictureCards::Form_Load()
{
    ScaleForm(app(), *this);
    InitRewards(*this);
    if (row_.coursePictures) {
        LoadCourseItems(app(), *Txtini, QStringLiteral("图片"), QStringLiteral("图片"),
                        QStringLiteral("数学课程"));
        pictures.load(app(), QStringLiteral("pic/sxpic"), ItemsJustRead(app(), *Txtini));
    } else {
        // Without course pictures, only one apple picture, item 2, is loaded, and Rndnum always
        // uses index 1.
        pictures.load(app(), QStringLiteral("pic/sxpic/苹果"), {QStringLiteral("2")});
    }
    Rndnum();
}

// A new number of pictures, 1 to 10.
void PictureCards::Rndnum()
{
    AppContext& a = app();
    MakeRandomOrder2(a, Cells);
    int drawn = 1;
    if (row_.coursePictures) {
        MakeRandomOrder(a, pictures.size());
        drawn = a.RandomOrder[1];
    }
    N = a.RandomOrder2[1];
    const QPixmap& picture = pictures.at(drawn);
    // Only the first N cells get the picture; the others keep what they held, which clearPictures
    // empties between rounds.
    for (int k = 0; k < N; ++k)
        Image1[k].setPicture(picture);
    for (int k = 0; k < Cells; ++k) {
        Label2[k].setCaption(QString::number(row_.step * (k + 1)));
        // Captions and font sizes are set again every round, with the size scaled by ScaleX.
        Label2[k].setFontSize(row_.roundFontSize * a.ScaleX);
    }
}

// Right when the card tells how many there are (counted in twos: twice the pictures).
void PictureCards::Label2_Click(int k)
{
    // For example, in frmQunshu with N = 4 the right card reads 8.
    cycle.answer(Label2[k].Caption().toInt() == row_.step * N);
}

void PictureCards::clearPictures()
{
    for (int k = 0; k < Cells; ++k)
        Image1[k].clearPicture();
}
