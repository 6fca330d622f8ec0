/*
 * Builds rows of tiles and slots as elements of two picture-box arrays whose hidden element 0 is
 * the template. placeLeft centres each row, and DragAndDrop lets a tile land only on its own
 * visible slot. names_ and slotOf_ are indexed by tile element, and filledBy_ by slot position
 * counted from firstSlot_. drop() fills filledBy_ and counts placed_; built() reads filledBy_
 * back. Rows take their width and top from the templates, so templates must be moved before
 * layTiles or laySlots.
 */
#include "frame/TileRow.h"

#include "frame/ActivityForm.h"
#include "shell/core/Mdlmain.h"

#include <algorithm>
#include <cmath>

namespace {

// Every row of tiles takes a drop within 15 pixels of the slot's centre.
constexpr int DropDistance = 15;

PictureBox* makeTemplate(ActivityForm& form, const QString& name, const QRectF& design)
{
    auto* box = form.make<PictureBox>(name);
    box->Move(design.left(), design.top(), design.width(), design.height());
    box->setBorder(true);
    box->hide();
    return box;
}

PictureBox& element(ControlArray<PictureBox>& array, int i)
{
    // Element 0 is the template itself; other elements come from Load.
    return i == 0 ? array[0] : array.Load(i);
}

} // namespace

TileRow::TileRow(ActivityForm& form, const Design& design, std::function<void(int)> placed)
    : form_(form)
    , design_(design)
    , onPlaced_(placed ? std::move(placed) : [](int) {})
    , drag_(form, DropDistance,
            {.targetOf = [this](int i) -> Control* {
                 // A tile outside the last laid row has no target, so its drop misses.
                 if (i < 0 || i >= int(slotOf_.size())) return nullptr;
                 PictureBox* slot = slotBoxes.at(slotOf_[i]);
                 // A hidden slot is no target.
                 return slot && slot->Visible() ? slot : nullptr;
             },
             .hit = [this](int i) { drop(i); }})
{
    tiles.setDesigned(makeTemplate(form, design.tileName, design.tile));
    slotBoxes.setDesigned(makeTemplate(form, design.slotName, design.slot));
    // With dragged false the tiles are shown but get no mouse handling.
    if (design.dragged) drag_.follow(tiles);
}

double TileRow::placeLeft(int count, int place) const
{
    // For example, tile width 80.4 rounds to 80; with gap 10 the step is 90. On a ScaleWidth of
    // 800 with 4 places, place 0 starts at 220 and place 2 at 400.
    const double step = std::round(tiles[0].Width()) + design_.gap;
    return (form_.ScaleWidth() - step * count) / 2 + step * place;
}

double TileRow::textPoints() const
{
    const AppContext& app = form_.app();
    if (design_.textScaledOnlyWhenBothScaled)
        return design_.textPoints * (app.ScaleX != 1.0 && app.ScaleY != 1.0 ? app.ScaleX : 1.0);
    // A character is one em square: on a screen stretched more across than down, growing
    // with the width alone would push it out of the bottom of its tile. The border takes a
    // pixel on each side.
    const double side = std::min(tiles[0].width(), tiles[0].height()) - 2;
    // For example, a 100×80 tile gives side 78, or 58.5 points. With textPoints 65 and ScaleX 1.2
    // (78 points) the result is 58.5.
    return std::min(design_.textPoints * app.ScaleX, side * 72.0 / 96.0);
}

void TileRow::layTiles(int first, const std::vector<Tile>& row)
{
    const int count = int(row.size());
    // assign resets every entry, so elements below first read "" and -1 and no longer have a
    // target.
    names_.assign(first + count, QString());
    slotOf_.assign(first + count, -1);
    const double points = textPoints();
    for (int j = 0; j < count; ++j) {
        const Tile& face = row[j];
        const int i = first + j;
        PictureBox& tile = element(tiles, i);
        // Raised so a new tile lies over the slots while dragged.
        tile.raise();
        tile.Cls();
        if (face.picture.isNull()) {
            tile.setFont(QStringLiteral("黑体"), points, true);
            tile.Print(face.name);
        } else {
            tile.PaintPicture(face.picture, 0, 0, tile.width(), tile.height());
        }
        // Every tile shares the template's top.
        tile.Move(placeLeft(count, face.place), tiles[0].Top());
        tile.show();
        names_[i] = face.name;
        slotOf_[i] = face.slot;
    }
}

void TileRow::laySlots(int first, int count, const std::vector<QPixmap>& faces)
{
    firstSlot_ = first;
    slotCount_ = count;
    // With count 0, complete() stays false.
    filledBy_.assign(count, -1);
    for (int j = 0; j < count; ++j) {
        PictureBox& slot = element(slotBoxes, first + j);
        slot.Cls();
        slot.Move(placeLeft(count, j), slotBoxes[0].Top());
        // A missing or null face leaves the slot blank.
        if (j < int(faces.size()) && !faces[j].isNull())
            slot.PaintPicture(faces[j], 0, 0, slot.width(), slot.height());
        slot.show();
    }
}

void TileRow::clear()
{
    tiles.UnloadAllButFirst();
    slotBoxes.UnloadAllButFirst();
    // Templates are cleared and hidden but stay loaded for the next row.
    for (PictureBox* box : {&tiles[0], &slotBoxes[0]}) {
        box->clearPicture();
        box->Cls();
        box->hide();
    }
    names_.clear();
    slotOf_.clear();
    filledBy_.clear();
    slotCount_ = 0;
    placed_ = 0;
}

QStringList TileRow::built() const
{
    QStringList read;
    for (int tile : filledBy_)
        read << (tile >= 0 ? names_[tile] : QString());
    return read;
}

// The tile lands in its slot: the slot shows it from now on, and the tile is gone.
void TileRow::drop(int i)
{
    PictureBox& tile = tiles[i];
    // Only reached through hit, whose target test has already checked that slotOf_[i] is valid.
    PictureBox& slot = slotBoxes[slotOf_[i]];
    ++placed_;
    PlayWave(form_.app(), QStringLiteral("pingturight"));
    // The tile's face is copied with the intoSlot raster op before the tile is cleared.
    BitBlt(slot, 0, 0, tile.width(), tile.height(), tile, 0, 0, design_.intoSlot);
    const int k = slotOf_[i] - firstSlot_;
    // A slot outside the last laid row still counts in placed_ but is not recorded in filledBy_.
    if (k >= 0 && k < int(filledBy_.size())) filledBy_[k] = i;
    tile.clearPicture();
    tile.Cls();
    tile.hide();
    onPlaced_(i);
}
