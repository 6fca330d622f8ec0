#include "GifWriter.h"

#include "Fatal.h"

#include <gif_lib.h>

#include <climits>
#include <cstring>

namespace {

int appendToBuffer(GifFileType* gif, const GifByteType* bytes, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

void check(int status, const char* what)
{
    if (status != GIF_OK)
        fatal(QStringLiteral("giflib failed to write the %1").arg(QLatin1String(what)));
}

void putLoopForever(GifFileType* gif)
{
    const char application[] = "NETSCAPE2.0";
    const GifByteType loop[] = {1, 0, 0}; // sub-block 1, repeat count 0 = for ever
    check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE), "loop");
    check(EGifPutExtensionBlock(gif, 11, application), "loop");
    check(EGifPutExtensionBlock(gif, 3, loop), "loop");
    check(EGifPutExtensionTrailer(gif), "loop");
}

// A colour no drawing of the demo data uses: it stands for the see-through pixels while
// the frame is reduced to a colour table.
constexpr QRgb SeeThroughKey = qRgb(255, 0, 255);

// The frame reduced to a colour table; a frame with an alpha channel gets one more entry,
// transparentIndex, for its see-through pixels (alpha below one half).
QImage indexedFrame(const QImage& image, int& transparentIndex)
{
    transparentIndex = NO_TRANSPARENT_COLOR;
    QImage opaque = image.convertToFormat(QImage::Format_ARGB32);
    const bool seeThrough = image.hasAlphaChannel();
    if (seeThrough)
        for (int y = 0; y < opaque.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(opaque.scanLine(y));
            for (int x = 0; x < opaque.width(); ++x)
                line[x] = qAlpha(line[x]) < 128 ? SeeThroughKey : (line[x] | 0xff000000u);
        }
    // Ordered dithering keeps the flat colours of a drawing flat from frame to frame.
    QImage indexed = opaque.convertToFormat(QImage::Format_RGB32)
                         .convertToFormat(QImage::Format_Indexed8,
                                          Qt::ColorOnly | Qt::OrderedDither | Qt::PreferDither);
    if (!seeThrough) return indexed;
    QList<QRgb> table = indexed.colorTable();
    transparentIndex = int(table.indexOf(SeeThroughKey));
    if (transparentIndex < 0) return indexed; // nothing was see-through
    // The table may have mapped a drawn pixel onto the key as well: only the pixels that
    // were see-through keep it; the others take the nearest other colour.
    auto nearestOther = [&](QRgb c) {
        int best = transparentIndex == 0 ? 1 : 0, bestDistance = INT_MAX;
        for (int i = 0; i < int(table.size()); ++i) {
            const int dr = qRed(table[i]) - qRed(c), dg = qGreen(table[i]) - qGreen(c),
                      db = qBlue(table[i]) - qBlue(c);
            const int distance = dr * dr + dg * dg + db * db;
            if (i != transparentIndex && distance < bestDistance) best = i, bestDistance = distance;
        }
        return uchar(best);
    };
    for (int y = 0; y < indexed.height(); ++y) {
        uchar* line = indexed.scanLine(y);
        const auto* source = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        for (int x = 0; x < indexed.width(); ++x) {
            if (source[x] == SeeThroughKey)
                line[x] = uchar(transparentIndex);
            else if (line[x] == transparentIndex)
                line[x] = nearestOther(source[x]);
        }
    }
    table[transparentIndex] = qRgb(255, 255, 255); // what a reader without transparency shows
    indexed.setColorTable(table);
    return indexed;
}

void putFrame(GifFileType* gif, const GifFrame& frame)
{
    int transparentIndex = NO_TRANSPARENT_COLOR;
    const QImage indexed = indexedFrame(frame.image, transparentIndex);
    const QList<QRgb> table = indexed.colorTable();
    int bits = 1;
    while ((1 << bits) < table.size())
        ++bits;
    ColorMapObject* map = GifMakeMapObject(1 << bits, nullptr);
    for (int i = 0; i < (1 << bits); ++i) {
        const QRgb c = i < table.size() ? table[i] : 0;
        map->Colors[i] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }

    GraphicsControlBlock gcb{};
    // A see-through frame replaces the one before, which would show through it otherwise.
    gcb.DisposalMode =
        transparentIndex == NO_TRANSPARENT_COLOR ? DISPOSE_DO_NOT : DISPOSE_BACKGROUND;
    gcb.DelayTime = frame.delayMs / 10;
    gcb.TransparentColor = transparentIndex;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&gcb, extension);
    check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension), "frame timing");

    const int w = indexed.width(), h = indexed.height();
    check(EGifPutImageDesc(gif, 0, 0, w, h, false, map), "frame header");
    for (int y = 0; y < h; ++y) {
        QByteArray line(reinterpret_cast<const char*>(indexed.constScanLine(y)), w);
        check(EGifPutLine(gif, reinterpret_cast<GifPixelType*>(line.data()), w), "frame");
    }
    GifFreeMapObject(map);
}

} // namespace

QByteArray encodeGif(const QList<GifFrame>& frames)
{
    if (frames.isEmpty()) fatal(QStringLiteral("a GIF needs at least one frame"));
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, appendToBuffer, &error);
    if (!gif) fatal(QStringLiteral("giflib cannot start a file (error %1)").arg(error));
    EGifSetGifVersion(gif, true);
    const QSize size = frames.first().image.size();
    check(EGifPutScreenDesc(gif, size.width(), size.height(), 8, 0, nullptr), "screen");
    if (frames.size() > 1) putLoopForever(gif);
    for (const GifFrame& frame : frames)
        putFrame(gif, frame);
    if (EGifCloseFile(gif, &error) != GIF_OK)
        fatal(QStringLiteral("giflib cannot finish a file (error %1)").arg(error));
    return bytes;
}
