// What the program costs while a child does nothing, or holds the spray still: the share of
// one core used in a second. The main menu with its animation on the demo data; an activity
// at rest over the main menu (the animation beneath it must wait); the spray held down on
// the drawing board.

#include "QuietServices.h"
#include "ShellBench.h"
#include "drawing/CanvasView.h"
#include "drawing/FrmDrawplat.h"
#include "drawing/Frmboard.h"
#include "drawing/MDIFrmHuatu.h"
#include "shell/core/AppContext.h"
#include "shell/core/WindowRegistry.h"
#include "ui/Stage.h"
#include "windows/AllWindows.h"

#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>

namespace {

// The demo data beside the program, as the tests find it.
QString demoData()
{
    const QString fromEnv = qEnvironmentVariable("MINDLARK_DEMO_DATA");
    return fromEnv.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")
                             : fromEnv;
}

struct DemoScreen {
    QuietServices services;
    AppContext app{services, demoData()};
    Stage stage;
    WindowRegistry windows{app};

    DemoScreen()
    {
        app.stage = &stage;
        app.windows = &windows;
        windows.attach(stage);
        registerAllWindows(windows);
        stage.resize(1024, 768);
        stage.show();
        if (!QTest::qWaitForWindowExposed(&stage)) qFatal("the stage is not shown");
    }
    ~DemoScreen()
    {
        stage.unloadAll();
        ShellBench::settle();
    }
};

// The share of one core the process uses while the event loop runs for a second.
double shareOfOneCoreInASecond()
{
    const std::clock_t before = std::clock();
    QEventLoop loop;
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
    return 100.0 * double(std::clock() - before) / CLOCKS_PER_SEC;
}

void measure(benchmark::State& state, const QuietServices& services)
{
    ShellBench::settle();
    shareOfOneCoreInASecond(); // the first frames and caches are not the resting cost
    for (auto _ : state)
        state.counters["cpu_percent_of_one_core"] = shareOfOneCoreInASecond();
    if (!services.problems.isEmpty())
        state.SkipWithError(
            qPrintable(QStringLiteral("data problem: ") + services.problems.first()));
}

void BM_MainMenuAnimationShareOfOneCore(benchmark::State& state)
{
    DemoScreen screen;
    if (!screen.windows.open(QStringLiteral("FrmChoose"))) {
        state.SkipWithError("the main menu did not open");
        return;
    }
    measure(state, screen.services);
}
BENCHMARK(BM_MainMenuAnimationShareOfOneCore)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_ActivityAtRestOverTheMainMenuShareOfOneCore(benchmark::State& state)
{
    DemoScreen screen;
    screen.windows.open(QStringLiteral("FrmChoose"));
    screen.app.CurrentArea = QStringLiteral("数学");
    if (!screen.windows.open(QStringLiteral("FrmXunxushsh"))) {
        state.SkipWithError("the activity did not open");
        return;
    }
    measure(state, screen.services);
}
BENCHMARK(BM_ActivityAtRestOverTheMainMenuShareOfOneCore)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The spray held still on the canvas with the widest spread: its timer runs at its own pace.
void BM_SprayingShareOfOneCore(benchmark::State& state)
{
    QuietServices services;
    AppContext app{services, QString()};
    Stage stage;
    app.stage = &stage;
    stage.resize(1024, 768);
    stage.show();
    if (!QTest::qWaitForWindowExposed(&stage)) qFatal("the stage is not shown");
    auto* board = new MDIFrmHuatu(app, QStringLiteral("MDIFrmHuatu"));
    stage.showForm(board);
    board->toolBox->Label4[6].Click();
    board->toolBox->Label5[4].Click();
    QWidget& canvas = *board->canvas->Picture1;
    const QPoint at(200, 200);
    QMouseEvent press(QEvent::MouseButtonPress, at, canvas.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &press);
    measure(state, services);
    QMouseEvent release(QEvent::MouseButtonRelease, at, canvas.mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &release);
    stage.unloadAll();
    ShellBench::settle();
}
BENCHMARK(BM_SprayingShareOfOneCore)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

SHELL_BENCH_MAIN()
