/*
 * Builds the saved-drawing card and shows it over the middle of the canvas until its own timer
 * hides it. show sizes the image from Picture1's current place, paints it with card, raises it and
 * starts the timer, whose tick stops the timer and hides the image.
 */
#include "drawing/KeptSign.h"

#include "drawing/CanvasView.h"
#include "drawing/Frmboard.h"
#include "drawing/MDIFrmHuatu.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Drawn at this size and stretched, so the card stays crisp on any screen.
const QSize CardSize(480, 400);
const QColor CardColour(255, 248, 225);
const QColor TickGreen(46, 160, 67);

} // namespace

KeptSign::KeptSign(Frmboard& canvas)
    : canvas_(canvas)
{
    MDIFrmHuatu& board = canvas.board();
    ImgKept = board.makeIn<Image>(&canvas, QStringLiteral("ImgKept"));
    ImgKept->setStretch(true);
    ImgKept->setAttribute(Qt::WA_TransparentForMouseEvents);
    ImgKept->hide();
    TmrKept = board.makeTimer(QStringLiteral("TmrKept"));
    TmrKept->setEnabled(false);
    // The timer stops itself, so the card hides once per show.
    QObject::connect(TmrKept, &Timer::Tick, ImgKept, [this] {
        TmrKept->stop();
        ImgKept->hide();
    });
}

void KeptSign::show(const QImage& drawing)
{
    // A third of the canvas, in its middle, wherever the canvas lies at this size.
    const CanvasView& picture = *canvas_.Picture1;
    // Width is 1/2.4 of the canvas at the card's 480:400 ratio: a canvas 1200 wide gives a card
    // 500 by about 417.
    const double width = picture.Width() / 2.4;
    const double height = width * CardSize.height() / CardSize.width();
    ImgKept->Move(picture.Left() + (picture.Width() - width) / 2,
                  picture.Top() + (picture.Height() - height) / 2, width, height);
    ImgKept->setPicture(card(drawing));
    ImgKept->show();
    ImgKept->raise();
    TmrKept->start(ShownMs);
}

QPixmap KeptSign::card(const QImage& drawing)
{
    QPixmap result(CardSize);
    result.fill(Qt::transparent);
    QPainter p(&result);
    p.setRenderHint(QPainter::Antialiasing);
    // The 6-pixel inset keeps the 12-wide border, drawn centred on the outline, inside the pixmap.
    const QRectF card = QRectF(QPointF(0, 0), CardSize).adjusted(6, 6, -6, -6);
    p.setPen(QPen(TickGreen, 12));
    p.setBrush(CardColour);
    p.drawRoundedRect(card, 36, 36);

    const QRectF space = card.adjusted(36, 36, -36, -36);
    // The drawing keeps its shape: in the 396 by 316 space a 1000 by 500 drawing becomes 396 by
    // 198, centred.
    const QSizeF fitted = QSizeF(drawing.size()).scaled(space.size(), Qt::KeepAspectRatio);
    const QRectF frame(space.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    // Averaged down, so that the thin lines of a large canvas still show.
    p.drawImage(frame.topLeft(), drawing.scaled(frame.size().toSize(), Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation));
    p.setPen(QPen(QColor(120, 120, 120), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);

    const double radius = 84;
    // Set radius + 8 in from the card's bottom right, the disc and its 8-wide white rim stay
    // inside the card.
    const QPointF centre = card.bottomRight() - QPointF(radius + 8, radius + 8);
    p.setPen(QPen(Qt::white, 8));
    p.setBrush(TickGreen);
    p.drawEllipse(centre, radius, radius);
    QPainterPath tick;
    tick.moveTo(centre + QPointF(-42, 2));
    tick.lineTo(centre + QPointF(-12, 34));
    tick.lineTo(centre + QPointF(44, -30));
    p.setPen(QPen(Qt::white, 22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return result;
}
