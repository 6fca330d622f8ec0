// The frame's pictures over every registered window, opened as a child reaches it on the
// demo data: the help picture, which does nothing, is never shown, and the back picture
// is whole and on top, so the child can always leave.

#include "WindowTour.h"
#include "frame/ActivityForm.h"
#include "ui/Form.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// The widget of the window that a click at point p (window coordinates) lands on.
QWidget* under(Form& form, QPoint p)
{
    QWidget* hit = form.childAt(p);
    return hit ? hit : &form;
}

bool isOrIsInside(QWidget* widget, const QWidget* ancestor)
{
    for (; widget; widget = widget->parentWidget())
        if (widget == ancestor) return true;
    return false;
}

TEST(FramePictures, NoHelpPictureAndAnUncoveredBackPictureOnEveryWindow)
{
    const QString data = qEnvironmentVariable("MINDLARK_DEMO_DATA");
    if (data.isEmpty() || !QFileInfo::exists(data + QStringLiteral("/kc/课程.mdb")))
        GTEST_SKIP() << "no demo data folder";
    WindowTour tour(data, QStringLiteral("水果"));
    int checked = 0;
    for (const QString& name : tour.names()) {
        SCOPED_TRACE(name.toStdString());
        auto* window = dynamic_cast<ActivityForm*>(tour.open(name));
        if (!window) {
            tour.closeAll();
            continue;
        }
        ++checked;
        EXPECT_FALSE(window->ImgHelp->isVisible()) << "a help picture that does nothing";
        if (window->ImgBack->isVisible()) {
            const QRect back = window->ImgBack->geometry();
            for (QPoint p :
                 {back.center(), back.topLeft() + QPoint(2, 2), back.bottomLeft() + QPoint(2, -2),
                  back.bottomRight() - QPoint(2, 2), back.topRight() + QPoint(-2, 2)})
                EXPECT_TRUE(isOrIsInside(under(*window, p), window->ImgBack))
                    << "the back picture is covered at " << p.x() << "," << p.y() << " by "
                    << under(*window, p)->objectName().toStdString();
        }
        tour.closeAll();
    }
    EXPECT_GT(checked, 40) << "the tour opened too few windows to judge";
}

} // namespace
