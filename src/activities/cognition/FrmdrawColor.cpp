/*
 * A colouring book: each picture of the course is shown as an outline page in the large white box,
 * and the child picks a colour in the palette frame and clicks an area to fill it. chuchi loads
 * the pictures into ItemPictures from 1 and opens a ColouringBook over them. drawPicture keeps the
 * page's picture in the hidden Picture2 and paints an outline version into Picture1. The page
 * buttons move through the book and clear the box, and 确定 rewards when the book accepts finishing
 * the page.
 */
#include "activities/cognition/FrmdrawColor.h"

#include "frame/DataPictures.h"
#include "frame/Mdljifeng.h"
#include "frame/PictureTable.h"
#include "shell/core/CourseItems.h"
#include "shell/core/CourseStore.h"
#include "shell/core/Mdlmain.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor Teal(0, 192, 192);

Button* makeButton(Form& form, const QString& name, const QString& caption, double left, double top,
                   double width)
{
    auto* button = form.make<Button>(name);
    button->Move(left, top, width, 41);
    button->setCaption(caption);
    button->setFont(QStringLiteral("宋体"), 12, true);
    return button;
}

} // namespace

FrmdrawColor::FrmdrawColor(AppContext& app, const QString& name)
    : ActivityForm(app, name)
{
    setBackColor(Teal);
    Picture1 = make<PictureBox>(QStringLiteral("Picture1"));
    Picture1->Move(320, 48, 687, 681);
    Picture1->setBackColor(Qt::white);
    Picture1->setFillStyle(ShapeFill::Solid);
    QObject::connect(Picture1, &Control::MouseUp, this,
                     [this](Qt::MouseButton b, double x, double y) { Picture1_MouseUp(b, x, y); });
    repeatsInstruction(*Picture1);

    Picture2 = make<PictureBox>(QStringLiteral("Picture2"));
    // Holds the current page's picture, resized to it, while hidden.
    Picture2->Move(392, 8, 1, 1);
    Picture2->hide();

    Frame1 = make<Frame>(QStringLiteral("Frame1"));
    Frame1->Move(8, 40, 305, 593);
    Frame1->setBackColor(Teal);
    for (int k = 0; k < Palette::Swatches; ++k) {
        auto* swatch = makeIn<Label>(Frame1, QStringLiteral("Label1"));
        const QPoint at = Palette::place(k);
        // Swatches sit at a pitch of 48 by 64 but are 49 by 65, so neighbours share a one-pixel
        // edge; place (2, 1) gives left 104, top 80.
        swatch->Move(8 + 48 * at.x(), 16 + 64 * at.y(), 49, 65);
        swatch->setBorder(true);
        swatch->setBackColor(QColor::fromRgb(Palette::colour(k)));
        swatch->setHandCursor();
        Label1.setDesigned(k, swatch);
    }
    Label1.onClick([this](int k) { Label1_Click(k); });
    // Label2 shows the colour picked last.
    Label2 = makeIn<Label>(Frame1, QStringLiteral("Label2"));
    Label2->Move(120, 536, 57, 49);
    Label2->setBorder(true);

    Command2 =
        makeButton(*this, QStringLiteral("Command2"), QStringLiteral("<<上一张"), 40, 640, 105);
    Command3 =
        makeButton(*this, QStringLiteral("Command3"), QStringLiteral("下一张>>"), 160, 640, 105);
    Command1 =
        makeButton(*this, QStringLiteral("Command1"), QStringLiteral("确      定"), 64, 696, 177);
    QObject::connect(Command1, &Control::Click, this, [this] { Command1_Click(); });
    QObject::connect(Command2, &Control::Click, this, [this] { turnPage(false); });
    QObject::connect(Command3, &Control::Click, this, [this] { turnPage(true); });
}

void FrmdrawColor::Form_Load()
{
    ScaleForm(app(), *this);
    InitRewards(*this);
    chuchi();
}

void FrmdrawColor::chuchi()
{
    AppContext& a = app();
    LoadCourseItems(a, *Txtini, QStringLiteral("填色图片"), QStringLiteral("1"),
                    QStringLiteral("课程"));
    const QStringList names = ItemsJustRead(a, *Txtini);
    const int pages = PictureTable::fit(int(names.size()));
    // Each picture is read once, so a missing one is reported once.
    for (int i = 1; i <= pages; ++i)
        a.ItemPictures[size_t(i)] =
            LoadDataPicture(a, QStringLiteral("pic/drawpic"), names[i - 1], QStringLiteral("bmp"));
    a.ItemCount = int16_t(pages);
    book_ = ColouringBook(pages);
    drawPicture();
}

void FrmdrawColor::drawPicture()
{
    // With no pages there is nothing to show, and the box stays as it is.
    if (book_.pages() == 0) return;
    const QPixmap& picture = app().ItemPictures[size_t(book_.PictureIndex())];
    Picture2->Move(Picture2->Left(), Picture2->Top(), picture.width(), picture.height());
    Picture2->setPicture(picture);
    // A picture that failed to load leaves Picture1 unpainted.
    if (picture.isNull()) return;
    // The outline version is made at Picture1's size, so it is painted without further scaling.
    const QImage page = OutlinePage(picture.toImage(), Picture1->size());
    Picture1->PaintPicture(page, 0, 0, page.width(), page.height());
}

void FrmdrawColor::Label1_Click(int k)
{
    ColourIndex = k;
    Label2->setBackColor(QColor::fromRgb(Palette::colour(k)));
}

// Paints the area under the pointer, unless the pointer is on a line.
void FrmdrawColor::Picture1_MouseUp(Qt::MouseButton button, double x, double y)
{
    if (button != Qt::LeftButton) return;
    const QColor under = Picture1->Point(x, y);
    // A point outside the box gives no valid colour, and a point on an outline is never filled, so
    // the lines keep the areas apart.
    if (!under.isValid() || isOutline(under.rgb())) return;
    Picture1->setFillColor(QColor::fromRgb(Palette::colour(ColourIndex)));
    // Surface mode fills outward from the rounded point for as long as the pixels have the colour
    // found under the click.
    Picture1->FloodFill(std::round(x), std::round(y), under, FloodMode::Surface);
}

void FrmdrawColor::Command1_Click()
{
    // No reward unless the book accepts finishing the page shown.
    if (!book_.finish()) return;
    RewardRight(*this);
    // Stays off until a page turn, so a page rewards at most once while it is shown.
    Command1->setEnabled(false);
}

void FrmdrawColor::turnPage(bool forward)
{
    Command1->setEnabled(true);
    // Clearing first keeps the last page's colours off the next one.
    Picture1->Cls();
    if (forward)
        book_.next();
    else
        book_.previous();
    drawPicture();
}
