#include "shell/windows/CommandLineLaunch.h"

#include "shell/core/Launcher.h"
#include "shell/core/LessonPictures.h"
#include "shell/core/WindowRegistry.h"
#include "shell/windows/CatalogueEntries.h"
#include "shell/windows/FrmChoosekecheng.h"
#include "shell/windows/FrmMulu.h"

namespace {

// A window that only its menu opens needs what the child chooses there: it opens the menu.
LaunchRequest throughItsMenu(AppContext& app, LaunchRequest request)
{
    const WindowDescriptor* d = app.windows->descriptor(request.target);
    if (!d || d->openedFrom.isEmpty()) return request;
    app.services.warn(QStringLiteral("--launch %1: it opens from its menu, so the menu %2 opens")
                          .arg(request.target, d->openedFrom));
    request.target = d->openedFrom;
    return request;
}

// The registered window a target names, through the tables that may name it; empty when
// none does.
QString windowNamed(const WindowRegistry& windows, const QString& target,
                    std::initializer_list<TitleTable> tables)
{
    if (windows.has(target)) return target;
    for (TitleTable table : tables)
        if (const QString window = windowForTitle(table, target); !window.isEmpty())
            return windows.has(window) ? window : QString();
    return {};
}

// A lesson belongs to an area that has lessons (语言 when none is given); a catalogue title
// or an activity window to the area whose catalogue lists it, as the child would have found
// it there.
QString areaOf(AppContext& app, const LaunchRequest& request)
{
    if (!request.area.isEmpty()) return request.area;
    if (!request.lesson.isEmpty()) return QStringLiteral("语言");
    return AreaListing(app, request.target,
                       app.windows->has(request.target) ? request.target : QString());
}

LaunchResult opened(bool open)
{
    return open ? LaunchResult::Opened : LaunchResult::ClosedAsItOpened;
}

} // namespace

LaunchResult LaunchFromCommandLine(AppContext& app, const LaunchRequest& asked)
{
    WindowRegistry& windows = *app.windows;
    const LaunchRequest request = throughItsMenu(app, asked);
    const QString area = areaOf(app, request);
    FrmMulu* catalogue = nullptr;
    if (!area.isEmpty()) {
        app.CurrentArea = area;
        catalogue = dynamic_cast<FrmMulu*>(windows.open(QStringLiteral("FrmMulu")));
    }
    const bool withLesson = !request.lesson.isEmpty() && catalogue;
    FrmChoosekecheng* chooser = nullptr;
    if (withLesson) {
        app.CurrentLesson = request.lesson;
        if (isLessonArea(area))
            chooser =
                dynamic_cast<FrmChoosekecheng*>(windows.open(QStringLiteral("FrmChoosekecheng")));
    }

    // A step title goes through the chooser, which prepares the photos itself.
    if (chooser && !windows.has(request.target)) {
        if (windowNamed(windows, request.target, {TitleTable::Chooser}).isEmpty())
            return LaunchResult::NothingOfThatName;
        return opened(chooser->launchStep(request.target));
    }
    // Otherwise the catalogue lends its text box for the lesson's photos.
    if (withLesson) LoadLessonPictures(app, *catalogue->Txtini);
    if (windows.has(request.target)) {
        app.services.log(QStringLiteral("launch ") + request.target);
        return opened(windows.open(request.target) != nullptr);
    }
    const auto throughTitles = [&](std::initializer_list<TitleTable> tables) {
        if (windowNamed(windows, request.target, tables).isEmpty()) {
            launchTitle(app, tables, request.target); // logs that nothing opened
            return LaunchResult::NothingOfThatName;
        }
        return opened(launchTitle(app, tables, request.target));
    };
    if (catalogue && isActivityArea(area))
        return throughTitles({TitleTable::Catalogue, TitleTable::CatalogueSteps});
    return throughTitles({TitleTable::Catalogue, TitleTable::CatalogueSteps, TitleTable::Chooser});
}

QString LaunchProblem(const LaunchRequest& request, LaunchResult result)
{
    switch (result) {
    case LaunchResult::Opened:
        return {};
    case LaunchResult::NothingOfThatName:
        return QStringLiteral("--launch %1: no window or title of that name").arg(request.target);
    case LaunchResult::ClosedAsItOpened:
        return QStringLiteral("--launch %1: the window closed again as it opened; its message "
                              "box said why (%2)")
            .arg(request.target,
                 request.lesson.isEmpty()
                     ? QStringLiteral("its course data could not be read")
                     : QStringLiteral("the lesson %1 has too few pictures for it, or its course "
                                      "data could not be read")
                           .arg(request.lesson));
    }
    return {};
}
