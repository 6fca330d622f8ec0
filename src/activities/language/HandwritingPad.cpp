/*
 * A floating handwriting panel that places every part from design rectangles scaled by the app's
 * factors. The square gathers mouse points into a stroke and hands each finished stroke to the
 * pad. The pad appends it and asks the recognizer for up to CandidateCount characters, which go on
 * the candidate buttons. Choosing one sends it as an input-method commit to the focused widget,
 * then clears the writing. The model loads through a QFutureWatcher; until it is ready, strokes
 * pile up unrecognised, and they are recognised the moment it arrives.
 */
#include "activities/language/HandwritingPad.h"

#include "ui/Units.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {

// The pad's design, in pixels of a pad of DesignWidth x DesignHeight.
constexpr double TitleHeight = 48;
// Within the 400-wide pad this leaves a margin of 10 on each side.
const QRectF SquareDesign(10, 56, 380, 380);
const QRectF RewriteDesign(226, 4, 110, 40);
const QRectF FoldDesign(346, 4, 48, 40);
// Ten below the bottom of the square (56 + 380 = 436).
constexpr double CandidatesTop = 446;
constexpr double CandidateHeight = 72;
constexpr double CandidateGap = 8;
constexpr int CandidateColumns = 3;

const QColor Frame(0, 110, 120);
const QColor Paper(255, 255, 250);
const QColor Guide(235, 170, 160);
const QColor Ink(20, 20, 20);

QRectF candidateDesign(int i)
{
    // (380 - 2 * 8) / 3 ≈ 121.33. For i = 4, the row is 1 and the column is 1, giving left ≈
    // 139.33 and top 526. The six buttons fill two rows, ending at 598, inside the pad's 600.
    const double width =
        (SquareDesign.width() - (CandidateColumns - 1) * CandidateGap) / CandidateColumns;
    const int row = i / CandidateColumns;
    const int column = i % CandidateColumns;
    return QRectF(SquareDesign.left() + column * (width + CandidateGap),
                  CandidatesTop + row * (CandidateHeight + CandidateGap), width, CandidateHeight);
}

} // namespace

// The square the child writes in: a 田 grid to place the strokes, the ink of the strokes
// written so far and of the one being written.
class WritingSquare : public QWidget {
public:
    WritingSquare(HandwritingPad& pad, QWidget* parent)
        : QWidget(parent)
        , pad_(pad)
    {
        // With no focus taken, writing leaves the keyboard focus in the window's text box.
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::CrossCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton) return;
        // A press starts a new stroke at its first point, dropping any unfinished one.
        current_ = {e->position().toPoint()};
        update();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (current_.isEmpty() || !(e->buttons() & Qt::LeftButton)) return;
        const QPoint p = e->position().toPoint();
        // Repeated points are skipped, so a mouse held still adds nothing.
        if (p != current_.last()) current_.append(p);
        update();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton || current_.isEmpty()) return;
        // current_ is emptied before the pad hears of the stroke, so the repaint shows it only
        // once, as one of the pad's strokes.
        const Stroke stroke = std::exchange(current_, {});
        pad_.strokeWritten(stroke);
        update();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Paper);
        // The half-pixel inset keeps the one-pixel lines inside the widget.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(Guide, 1, Qt::DashLine));
        p.drawLine(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()));
        p.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
        p.setPen(QPen(Guide, 2));
        p.drawRect(box);

        p.setRenderHint(QPainter::Antialiasing);
        // The pen grows with the square: 380 wide gives 9.5, and never less than 4.
        p.setPen(
            QPen(Ink, std::max(4.0, width() / 40.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        Strokes all = pad_.strokes();
        if (!current_.isEmpty()) all.append(current_);
        for (const Stroke& stroke : all) {
            // A tap of one point is drawn as a dot, because a path of a single point draws
            // nothing.
            if (stroke.size() == 1) {
                p.drawPoint(stroke.first());
                continue;
            }
            QPainterPath path(stroke.first());
            for (qsizetype i = 1; i < stroke.size(); ++i)
                path.lineTo(stroke[i]);
            p.drawPath(path);
        }
    }

private:
    HandwritingPad& pad_;
    Stroke current_;
};

QString HandwritingPad::title()
{
    return QStringLiteral("手写板");
}

// The parent is the window's parent, so the pad is a sibling laid over the window. That is why its
// place is shifted by window.pos().
HandwritingPad::HandwritingPad(AppContext& app, QWidget& window, QPointF designTopLeft,
                               const QString& modelPath)
    : QWidget(window.parentWidget())
    , app_(app)
    , scale_(app.ScaleX)
{
    setObjectName(QStringLiteral("HandwritingPad"));
    setFocusPolicy(Qt::NoFocus);
    const double sy = app.ScaleY;
    // Design to screen: with ScaleX 1.25 and ScaleY 1, RewriteDesign (226, 4, 110, 40) becomes
    // (283, 4, 138, 40) after rounding 282.5 and 137.5.
    auto place = [&](const QRectF& design) {
        return QRect(int(std::lround(design.left() * scale_)), int(std::lround(design.top() * sy)),
                     int(std::lround(design.width() * scale_)),
                     int(std::lround(design.height() * sy)));
    };
    setGeometry(
        place(QRectF(designTopLeft, QSizeF(DesignWidth, DesignHeight))).translated(window.pos()));
    // Kept so that unfolding restores the full height.
    unfoldedHeight_ = height();

    area_ = new WritingSquare(*this, this);
    area_->setGeometry(place(SquareDesign));

    auto makeButton = [&](const QString& caption, const QRectF& design, double points) {
        auto* button = new QPushButton(caption, this);
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(place(design));
        button->setFont(makeFont(QStringLiteral("黑体"), points * scale_, false));
        return button;
    };
    rewrite_ = makeButton(QStringLiteral("重写"), RewriteDesign, 14);
    fold_ = makeButton(QStringLiteral("－"), FoldDesign, 18);
    for (int i = 0; i < CandidateCount; ++i) {
        buttons_[i] = makeButton(QString(), candidateDesign(i), 30);
        // Disabled until a candidate fills it.
        buttons_[i]->setEnabled(false);
        connect(buttons_[i], &QPushButton::clicked, this, [this, i] { choose(i); });
    }
    connect(rewrite_, &QPushButton::clicked, this, [this] { clearWriting(); });
    connect(fold_, &QPushButton::clicked, this, [this] { setFolded(!folded_); });

    show();
    // Raised above the sibling window it lies over.
    raise();
    // The watcher reports through the event loop even when the model was read long ago, so
    // a pad is always ready a moment after it opens, never inside its own constructor.
    auto* model = new QFutureWatcher<LoadedModel>(this);
    // Connected before setFuture, so the finish cannot be missed.
    connect(model, &QFutureWatcherBase::finished, this,
            [this, model] { modelLoaded(model->result()); });
    model->setFuture(HandwritingModel::load(modelPath));
}

void HandwritingPad::modelLoaded(const LoadedModel& model)
{
    // On failure, the pad stays without a recognizer: isReady is false and strokes collect with no
    // candidates.
    if (!model.recognizer) {
        app_.services.warn(model.error);
        return;
    }
    recognizer_ = model.recognizer;
    app_.services.log(QStringLiteral("pad ready"));
    emit ready();
    // Strokes written while the model was loading.
    if (!strokes_.isEmpty()) recognize();
}

void HandwritingPad::strokeWritten(const Stroke& stroke)
{
    strokes_.append(stroke);
    recognize();
}

void HandwritingPad::recognize()
{
    // Does nothing before the model is ready or when the writing is empty.
    if (!recognizer_ || strokes_.isEmpty()) return;
    showCandidates(recognizer_->recognize(strokes_, CandidateCount));
    app_.services.log(QStringLiteral("handwriting ") + candidates_.join(QLatin1Char(' ')));
}

void HandwritingPad::choose(int i)
{
    // value() gives an empty string past the list's end, so a button without a candidate does
    // nothing.
    const QString chosen = candidates_.value(i);
    if (chosen.isEmpty()) return;
    // Typed like an input method's text: into the focused box of whatever window has it.
    // With no box to take it (before the window has started), the writing stays on the pad
    // to be chosen again.
    QWidget* focused = window()->focusWidget();
    if (!focused || !focused->isVisible() || !focused->testAttribute(Qt::WA_InputMethodEnabled)) {
        app_.services.log(QStringLiteral("handwriting kept: no box takes ") + chosen);
        return;
    }
    app_.services.log(QStringLiteral("handwriting chose ") + chosen);
    QInputMethodEvent typed;
    typed.setCommitString(chosen);
    QCoreApplication::sendEvent(focused, &typed);
    // The writing is cleared only once the character has been sent.
    clearWriting();
}

// Folded, only the title bar stays, with the button that opens the pad again: a stray
// click never takes the pad away for good.
void HandwritingPad::setFolded(bool folded)
{
    // A call that changes nothing returns early and writes no log line.
    if (folded == folded_) return;
    folded_ = folded;
    app_.services.log(folded ? QStringLiteral("pad folded") : QStringLiteral("pad unfolded"));
    for (QWidget* part : std::initializer_list<QWidget*>{area_, rewrite_})
        part->setVisible(!folded);
    for (QPushButton* button : buttons_)
        button->setVisible(!folded);
    fold_->setText(folded ? QStringLiteral("＋") : QStringLiteral("－"));
    // Folded, the pad is as tall as the title bar that paintEvent draws: 48 * ScaleY.
    resize(width(), folded ? int(std::lround(TitleHeight * app_.ScaleY)) : unfoldedHeight_);
}

void HandwritingPad::clearWriting()
{
    strokes_.clear();
    // An empty list blanks and disables every candidate button.
    showCandidates({});
    area_->update();
}

void HandwritingPad::showCandidates(const QStringList& candidates)
{
    candidates_ = candidates;
    for (int i = 0; i < CandidateCount; ++i) {
        buttons_[i]->setText(candidates.value(i));
        // When the recognizer offers fewer than six, the extra buttons are left blank and
        // disabled.
        buttons_[i]->setEnabled(i < candidates.size());
    }
}

void HandwritingPad::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(225, 240, 240));
    const QRect bar(0, 0, width(), int(std::lround(TitleHeight * app_.ScaleY)));
    p.fillRect(bar, Frame);
    p.setPen(Qt::white);
    p.setFont(makeFont(QStringLiteral("黑体"), 15 * scale_, true));
    p.drawText(bar.adjusted(int(12 * scale_), 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, title());
    p.setPen(QPen(Frame, 2));
    // Inset by 1 so the 2-pixel pen stays inside the widget.
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}
