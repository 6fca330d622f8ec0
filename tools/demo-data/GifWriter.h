#pragma once
// Animated GIF files (Qt reads GIF but cannot write it): frames are reduced to a colour
// table each and written with giflib, looping for ever. The see-through pixels of a frame
// with an alpha channel stay see-through.

#include <QByteArray>
#include <QImage>
#include <QList>

struct GifFrame {
    QImage image;
    int delayMs = 100;
};

QByteArray encodeGif(const QList<GifFrame>& frames);
