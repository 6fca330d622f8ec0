/*
 * Caches decoded courses by carrier path and checks each entry against the carrier's stamp, and
 * against kc/<course>.ini's stamp when the text came from there. course() returns a cached entry,
 * or rebuilds it through decode. decode reads the carrier with the injected reader and uses its
 * embedded text, or else falls back to the plain ini. An entry whose file read failed is not
 * stored, so the next call reads it again. Warnings are kept with the entry and replayed on every
 * call.
 */
#include "shell/core/CourseCache.h"

#include "shell/core/DataFiles.h"
#include "shell/data/CourseCarrier.h"

#include <QFileInfo>

namespace {

DecodedCourse parseInto(const QByteArray& bytes, const QString& path, QStringList& warnings)
{
    // The ini is kept even when it has problems; each problem becomes a warning prefixed with the
    // path it came from.
    auto ini = std::make_shared<CourseIni>(CourseIni::parse(bytes));
    for (const QString& problem : ini->problems())
        warnings << QStringLiteral("%1: %2").arg(path, problem);
    return ini;
}

void warnAll(Services& services, const QStringList& lines)
{
    for (const QString& line : lines)
        services.warn(line);
}

} // namespace

CourseCache::CourseCache()
    : read_(ReadDataFile)
{
}

CourseCache::CourseCache(FileReader reader)
    : read_(std::move(reader))
{
}

CourseCache::Stamp CourseCache::stampOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists()) return {};
    return {true, info.size(), info.lastModified()};
}

bool CourseCache::upToDate(const Entry& entry, const Stamp& carrier,
                           const QString& plainIniPath) const
{
    return entry.carrier == carrier &&
           (!entry.plainIni || *entry.plainIni == stampOf(plainIniPath));
}

DecodedCourse CourseCache::course(Services& services, const QString& dataRoot,
                                  const QString& course, CourseTrouble* trouble)
{
    CourseTrouble ignored;
    // Callers that pass no trouble write into a local, so the code below can always set why.
    CourseTrouble& why = trouble ? *trouble : ignored;
    why = CourseTrouble::None;
    if (RefuseUnsafeName(services, QStringLiteral("course"), course)) {
        why = CourseTrouble::Missing;
        return nullptr;
    }
    const QString carrierPath = dataRoot + QStringLiteral("/pic/fmpic/%1.bmp").arg(course);
    const QString plainIniPath = dataRoot + QStringLiteral("/kc/%1.ini").arg(course);

    // The stamp is taken before the read: a file that changes during the read differs from it
    // at the next look and is read again.
    const Stamp carrier = stampOf(carrierPath);
    if (!carrier.exists) {
        // A vanished carrier also drops its old entry, so a file that comes back is decoded
        // afresh.
        entries_.remove(carrierPath);
        services.warn(QStringLiteral("Course %1: carrier %2 is missing").arg(course, carrierPath));
        why = CourseTrouble::Missing;
        return nullptr;
    }
    auto found = entries_.constFind(carrierPath);
    if (found == entries_.cend() || !upToDate(*found, carrier, plainIniPath)) {
        Entry entry = decode(services, course, carrierPath, carrier, plainIniPath);
        // An unread entry is returned with its warnings and whatever ini decode set, but it is not
        // cached.
        if (!entry.keep) {
            entries_.remove(carrierPath);
            warnAll(services, entry.warnings);
            why = entry.trouble;
            return entry.ini;
        }
        found = entries_.insert(carrierPath, std::move(entry));
    }
    warnAll(services, found->warnings);
    why = found->trouble;
    return found->ini;
}

CourseCache::Entry CourseCache::decode(Services& services, const QString& course,
                                       const QString& carrierPath, const Stamp& carrier,
                                       const QString& plainIniPath)
{
    // The fields are in declaration order: the carrier stamp, no plain-ini stamp, no ini, no
    // warnings, keep, and no trouble.
    Entry entry{carrier, std::nullopt, nullptr, {}, true, CourseTrouble::None};
    const std::optional<QByteArray> file = read_(services, carrierPath);
    if (!file) {
        entry.keep = false;
        entry.trouble = CourseTrouble::Unreadable;
        return entry;
    }
    const CourseCarrier::Contents contents = CourseCarrier::read(*file);
    if (contents.status == CourseCarrier::Status::Text) {
        entry.ini = parseInto(contents.text, carrierPath, entry.warnings);
        return entry;
    }
    if (contents.status != CourseCarrier::Status::NoText) {
        entry.warnings << QStringLiteral("Course %1: carrier %2 %3")
                              .arg(course, carrierPath, CourseCarrier::describe(contents.status));
        // Damaged and NotACarrier entries are kept with a null ini, so a broken carrier is not
        // decoded again until its stamp changes.
        entry.trouble = contents.status == CourseCarrier::Status::BadSignature
                            ? CourseTrouble::NotACarrier
                            : CourseTrouble::Damaged;
        return entry;
    }

    // A bare bitmap leaves the course text to a plain ini beside it, if someone put one there.
    entry.ini = std::make_shared<CourseIni>();
    // The stamp is recorded even when the file is absent, so upToDate notices when a plain ini
    // appears later.
    entry.plainIni = stampOf(plainIniPath);
    if (!entry.plainIni->exists) {
        entry.warnings << QStringLiteral("Course %1: carrier %2 holds no course text and %3 is "
                                         "missing")
                              .arg(course, carrierPath, plainIniPath);
        entry.trouble = CourseTrouble::NoText;
        return entry;
    }
    const std::optional<QByteArray> plain = read_(services, plainIniPath);
    if (!plain) {
        entry.keep = false;
        entry.trouble = CourseTrouble::Unreadable;
        return entry;
    }
    entry.ini = parseInto(*plain, plainIniPath, entry.warnings);
    return entry;
}
