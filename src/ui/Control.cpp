/*
 * Implements the common control base. Each control registers with its form on construction and
 * unregisters on destruction. Geometry is kept in the form's design unit and converted to pixels
 * on each Move. Qt mouse events become the classic MouseDown, MouseMove, MouseUp, Click and
 * DblClick signals, with coordinates in form units. Before each press the form's takesPress
 * decides whether the control answers, and a press held back also swallows its moves and its
 * release.
 */
#include "ui/Control.h"

#include "ui/Form.h"

#include <QMouseEvent>
#include <QPointer>

#include <utility>

Control::Control(Form& form, QWidget* container, const QString& name)
    : QWidget(container)
    , form_(form)
    , name_(name)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    QWidget::setFont(makeFont(fontFace_, fontSize_, fontBold_));
    form_.registerControl(this);
}

Control::~Control()
{
    form_.unregisterControl(this);
}

void Control::Move(double left, double top, double width, double height)
{
    geometry_ = QRectF(left, top, width, height);
    const ScaleUnit unit = form_.unit();
    const int x = toPixels(left, unit);
    const int y = toPixels(top, unit);
    // Both edges are rounded so that neighbours designed edge to edge stay edge to edge.
    setGeometry(x, y, std::max(0, toPixels(left + width, unit) - x),
                std::max(0, toPixels(top + height, unit) - y));
}

void Control::setVisible(bool visible)
{
    QWidget::setVisible(visible);
}

void Control::setFont(const QString& face, double points, bool bold)
{
    fontFace_ = face;
    fontSize_ = points;
    fontBold_ = bold;
    QWidget::setFont(makeFont(face, points, bold));
    fontChanged();
}

void Control::setFontSize(double points)
{
    setFont(fontFace_, points, fontBold_);
}

void Control::setForeColor(const QColor& c)
{
    foreColor_ = c;
    update();
}

void Control::setBackColor(const QColor& c)
{
    backColor_ = c;
    backColorChanged();
}

void Control::setHandCursor()
{
    setCursor(Qt::PointingHandCursor);
}

void Control::copyCommon(const Control& other)
{
    // setFont is called rather than copying the fields, so the widget font is rebuilt and
    // fontChanged runs. The copy ends hidden, which ControlArray::Load relies on for new elements.
    setFont(other.fontFace_, other.fontSize_, other.fontBold_);
    foreColor_ = other.foreColor_;
    backColor_ = other.backColor_;
    everyPressCounts_ = other.everyPressCounts_;
    setCursor(other.cursor());
    setEnabled(other.isEnabled());
    setAttribute(Qt::WA_TransparentForMouseEvents,
                 other.testAttribute(Qt::WA_TransparentForMouseEvents));
    Move(other.Left(), other.Top(), other.Width(), other.Height());
    hide();
}

double Control::toUnits(double pixels) const
{
    return pixels * unitsPerPixel(form_.unit());
}

void Control::mousePressEvent(QMouseEvent* e)
{
    pressHeld_ = !form_.takesPress(this);
    if (pressHeld_) return;
    pressedInside_ = true;
    emit MouseDown(e->button(), toUnits(e->position().x()), toUnits(e->position().y()));
}

void Control::mouseMoveEvent(QMouseEvent* e)
{
    if (pressHeld_) return; // nothing is dragged by a press the form held back
    emit MouseMove(e->buttons(), toUnits(e->position().x()), toUnits(e->position().y()));
}

void Control::mouseReleaseEvent(QMouseEvent* e)
{
    // std::exchange clears the held flag while testing it, so the next press starts fresh.
    if (std::exchange(pressHeld_, false)) return;
    // A Click needs the press to have started on this control and the release to land inside it. A
    // press dragged off and released outside gives only MouseUp.
    const bool click = pressedInside_ && rect().contains(e->position().toPoint());
    pressedInside_ = false;
    // A MouseUp handler may delete this control (a window unloaded at once); then there is
    // no Click to raise.
    QPointer<Control> self(this);
    emit MouseUp(e->button(), toUnits(e->position().x()), toUnits(e->position().y()));
    if (self && click && e->button() == Qt::LeftButton) emit Click();
}

void Control::mouseDoubleClickEvent(QMouseEvent* e)
{
    // With everyPressCounts the second press of a double click is handled as an ordinary press, so
    // its release can raise Click as well.
    if (everyPressCounts_) {
        mousePressEvent(e);
        return;
    }
    pressHeld_ = !form_.takesPress(this);
    if (pressHeld_) return;
    // Its release is a MouseUp without a Click.
    pressedInside_ = false;
    emit DblClick();
}
