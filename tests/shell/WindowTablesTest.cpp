// Every title the catalogue and the activity chooser can open names a registered window,
// except the windows still to be built; and every window is made under its own name.

#include "StageFixture.h"
#include "frame/ActivityForm.h"
#include "frame/Instructions.h"
#include "shell/core/Launcher.h"
#include "ui/Form.h"
#include "windows/AllWindows.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Every title in both the catalogue and the chooser tables must name a window that
// registerAllWindows registered; a failure prints the title and the window it names.
TEST(WindowTables, EveryTitleOpensARegisteredWindow)
{
    StageFixture fx;
    registerAllWindows(fx.windows);
    for (TitleTable table : {TitleTable::Catalogue, TitleTable::Chooser}) {
        for (const TitleEntry& entry : titlesOf(table)) {
            EXPECT_TRUE(fx.windows.has(entry.window))
                << qPrintable(entry.title) << " opens " << qPrintable(entry.window)
                << ", which is not registered";
        }
    }
}

// Every registered name must give a form whose name() and objectName() both equal it, and an
// openedFrom, when set, must itself be registered.
TEST(WindowTables, EveryRegisteredWindowIsMadeUnderItsOwnName)
{
    StageFixture fx;
    registerAllWindows(fx.windows);
    ASSERT_FALSE(fx.windows.names().empty());
    for (const QString& name : fx.windows.names()) {
        Form* form = fx.windows.get(name);
        ASSERT_NE(form, nullptr) << qPrintable(name);
        EXPECT_EQ(form->name(), name);
        EXPECT_EQ(form->objectName(), name);
        const WindowDescriptor* d = fx.windows.descriptor(name);
        if (!d->openedFrom.isEmpty()) {
            EXPECT_TRUE(fx.windows.has(d->openedFrom))
                << qPrintable(name) << " opens from " << qPrintable(d->openedFrom);
        }
    }
}

TEST(WindowTables, EveryActivityWindowHasASpokenInstructionInTheDemoCourse)
{
    // Skipped unless MINDLARK_DEMO_DATA points to a folder holding the marker kc/课程.mdb.
    const QString demo = qEnvironmentVariable("MINDLARK_DEMO_DATA");
    if (demo.isEmpty() || !QFileInfo::exists(demo + QStringLiteral("/kc/课程.mdb")))
        GTEST_SKIP() << "no demo data folder";
    StageFixture fx(demo);
    registerAllWindows(fx.windows);
    for (const QString& name : fx.windows.names()) {
        // Only ActivityForm windows need a spoken instruction; the shell windows are passed over.
        if (!dynamic_cast<ActivityForm*>(fx.windows.get(name))) continue; // a shell window
        EXPECT_FALSE(ReadInstruction(fx.app, name).isEmpty()) << qPrintable(name);
    }
    // Reading every instruction must not raise a single warning.
    EXPECT_TRUE(fx.services.warnings.isEmpty()) << qPrintable(fx.services.warnings.join('\n'));
}

} // namespace
