// The classic mouse events of a control as a child makes them: a double-click is one click
// and a DblClick, unless the control counts every press; a form that holds presses back
// (while it shows a judgement) lets nothing through, not even the drag that follows.

#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Stage.h"

#include <QPointer>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class HoldingForm : public Form {
public:
    explicit HoldingForm(Stage& stage)
        : Form(stage, QStringLiteral("FrmHold"), ScaleUnit::Pixels)
    {
    }
    bool holding = false;
    QStringList trace;
    bool takesPress(const Control*) const override { return !holding; }
    void Form_Click() override { trace << QStringLiteral("form click"); }
    void Form_DblClick() override { trace << QStringLiteral("form dblclick"); }
};

struct ClickCase {
    const char* what;
    bool everyPressCounts;
    bool holding;
    QStringList expected;
};

class Clicks : public testing::TestWithParam<ClickCase> {};

TEST_P(Clicks, ADoubleClickOnAControl)
{
    const ClickCase& c = GetParam();
    Stage stage;
    stage.resize(1024, 768);
    auto* form = new HoldingForm(stage);
    stage.showForm(form);
    form->maximize();
    auto* label = form->make<Label>(QStringLiteral("Label1"));
    label->Move(100, 100, 200, 100);
    label->show();
    label->setEveryPressCounts(c.everyPressCounts);
    QObject::connect(label, &Control::MouseDown, [&] { form->trace << "down"; });
    QObject::connect(label, &Control::MouseUp, [&] { form->trace << "up"; });
    QObject::connect(label, &Control::Click, [&] { form->trace << "click"; });
    QObject::connect(label, &Control::DblClick, [&] { form->trace << "dblclick"; });
    QObject::connect(label, &Control::MouseMove, [&](Qt::MouseButtons b) {
        if (b & Qt::LeftButton) form->trace << "drag";
    });
    stage.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage));
    form->holding = c.holding;

    const QPoint at = label->mapTo(&stage, QPoint(50, 50));
    QTest::mouseDClick(stage.windowHandle(), Qt::LeftButton, {}, at);
    // A click beside it, then a press that moves on with the button held: a drag only if the
    // press counted.
    QTest::mouseClick(stage.windowHandle(), Qt::LeftButton, {}, at + QPoint(0, 500));
    QTest::mousePress(stage.windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseMove(stage.windowHandle(), at + QPoint(10, 0));
    QTest::mouseRelease(stage.windowHandle(), Qt::LeftButton, {}, at + QPoint(10, 0));
    EXPECT_EQ(form->trace, c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Control, Clicks,
    testing::Values(
        ClickCase{
            "classic: the second press is a DblClick, its release no Click",
            false,
            false,
            {"down", "up", "click", "dblclick", "up", "form click", "down", "drag", "up", "click"}},
        ClickCase{"a control that counts every press",
                  true,
                  false,
                  {"down", "up", "click", "down", "up", "click", "form click", "down", "drag", "up",
                   "click"}},
        ClickCase{"the form holds presses back: nothing reaches the control", false, true, {}},
        ClickCase{"held back even where every press counts", true, true, {}}));

} // namespace

namespace {

// A window may unload the element whose click it is handling; the element must survive the
// rest of its own event, take no further event, and be gone once the event loop is back.
TEST(ControlArray, AnElementUnloadedInItsOwnClickTakesNoFurtherEventAndGoesLater)
{
    Stage stage;
    stage.resize(1024, 768);
    auto* form = new HoldingForm(stage);
    stage.showForm(form);
    form->maximize();
    ControlArray<Label> labels(form->make<Label>(QStringLiteral("Label1")));
    labels[0].Move(0, 0, 100, 100);
    Label& second = labels.Load(1);
    second.Move(200, 200, 100, 100);
    second.show();
    int clicks = 0;
    labels.onClick([&](int i) {
        ++clicks;
        labels.Unload(i);
    });
    QObject::connect(&second, &Control::MouseUp, [&] { form->trace << "up"; });
    stage.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage));

    QPointer<Label> element(&second);
    const QPoint at(50, 50);
    QTest::mouseClick(&second, Qt::LeftButton, {}, at);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(labels.exists(1));
    ASSERT_TRUE(element) << "still alive until the event loop is back";
    EXPECT_FALSE(element->isVisible());
    EXPECT_EQ(std::count(form->controls().begin(), form->controls().end(), element.data()), 0);
    QTest::mouseClick(element.data(), Qt::LeftButton, {}, at);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form->trace, QStringList{"up"});

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(element);
}

} // namespace
