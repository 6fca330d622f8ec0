/*
 * Implements the window base. A form is a hidden child of the stage's screen area, sized at
 * construction to the design size in its own unit. Its geometry is converted between pixels and
 * that unit on each access. Showing and unloading are handed to the stage, which calls runLoad and
 * markUnloaded. Mouse events on the bare window become Form_ virtual calls gated by
 * takesPress(nullptr), and key releases become Form_KeyUp calls with classic key codes.
 */
#include "ui/Form.h"

#include "ui/Control.h"
#include "ui/Stage.h"
#include "ui/Timer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

Form::Form(Stage& stage, const QString& name, ScaleUnit unit)
    : QWidget(stage.screenArea())
    , stage_(stage)
    , name_(name)
    , unit_(unit)
{
    setObjectName(name);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    hide();
    Move(0, 0, fromPixels(DesignWidth, unit), fromPixels(DesignHeight, unit));
}

Form::~Form()
{
    // Controls take themselves off controls_ as they die; QWidget would delete them only
    // after controls_ is gone.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void Form::registerControl(Control* control)
{
    controls_.push_back(control);
}

void Form::unregisterControl(Control* control)
{
    // std::erase removes every occurrence, so a control registered twice is dropped in one call.
    std::erase(controls_, control);
}

Timer* Form::makeTimer(const QString& name)
{
    return new Timer(*this, name);
}

double Form::Left() const
{
    return fromPixels(x(), unit_);
}
double Form::Top() const
{
    return fromPixels(y(), unit_);
}
double Form::Width() const
{
    return fromPixels(width(), unit_);
}
double Form::Height() const
{
    return fromPixels(height(), unit_);
}

void Form::Move(double left, double top, double width, double height)
{
    // Each value is rounded on its own here, whereas Control::Move rounds both edges and takes the
    // difference.
    setGeometry(toPixels(left, unit_), toPixels(top, unit_), toPixels(width, unit_),
                toPixels(height, unit_));
}

void Form::maximize()
{
    setGeometry(QRect(QPoint(0, 0), stage_.screenSize()));
}

void Form::setBackColor(const QColor& color)
{
    backColor_ = color;
    update();
}

void Form::Show()
{
    stage_.showForm(this);
}

void Form::Unload()
{
    stage_.unload(this);
}

void Form::runLoad()
{
    loaded_ = true;
    Form_Load();
}

void Form::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), backColor_);
}

void Form::mousePressEvent(QMouseEvent* e)
{
    // Null asks about the window itself. A press held back here also drops the moves and the
    // release that follow it.
    pressHeld_ = !takesPress(nullptr);
    if (pressHeld_) return;
    pressed_ = true;
    Form_MouseDown(e->button(), toUnits(e->position().x()), toUnits(e->position().y()));
}

void Form::mouseMoveEvent(QMouseEvent* e)
{
    if (pressHeld_) return;
    Form_MouseMove(e->buttons(), toUnits(e->position().x()), toUnits(e->position().y()));
}

void Form::mouseReleaseEvent(QMouseEvent* e)
{
    if (std::exchange(pressHeld_, false)) return;
    const bool click = pressed_ && rect().contains(e->position().toPoint());
    pressed_ = false;
    Form_MouseUp(e->button(), toUnits(e->position().x()), toUnits(e->position().y()));
    if (click && e->button() == Qt::LeftButton) Form_Click();
}

// As on the controls: the second press of a double click is a DblClick, not a second click.
void Form::mouseDoubleClickEvent(QMouseEvent*)
{
    pressHeld_ = !takesPress(nullptr);
    if (pressHeld_) return;
    pressed_ = false;
    Form_DblClick();
}

void Form::keyReleaseEvent(QKeyEvent* e)
{
    // Auto-repeated releases are ignored, so holding a key down gives one Form_KeyUp, when the key
    // is let go.
    if (e->isAutoRepeat()) return;
    Form_KeyUp(classicKeyCode(e->key()));
}

int classicKeyCode(int qtKey)
{
    // F1 to F16 map to 112 to 127. For example, F5 is Key_F1 + 4, which gives 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F16) return 112 + (qtKey - Qt::Key_F1);
    // Qt's codes for A–Z and 0–9 equal their uppercase ASCII values, which are also the classic
    // codes, so they pass through unchanged.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    switch (qtKey) {
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Delete:
        return 46;
    default:
        // Any other key gives 0, so Form_KeyUp handlers see 0 for keys that have no classic code
        // here.
        return 0;
    }
}
