#pragma once
// What a child who cannot read sees after 保存: the drawing, small, on a card with a big green
// tick, over the middle of the canvas for two seconds, with the sound of a right answer.
// Presses go through it to the canvas, so drawing on never waits for it.

#include "ui/Image.h"
#include "ui/Timer.h"

class Frmboard;

class KeptSign {
public:
    explicit KeptSign(Frmboard& canvas);

    static constexpr int ShownMs = 2000;

    Image* ImgKept; // the card
    Timer* TmrKept; // hides the card again

    void show(const QImage& drawing);
    bool isShown() const { return ImgKept->isVisible(); }

    // The card for a drawing: the drawing framed, a green disc with a white tick at its
    // bottom right.
    static QPixmap card(const QImage& drawing);

private:
    Frmboard& canvas_;
};
