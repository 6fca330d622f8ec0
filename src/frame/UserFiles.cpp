/*
 * Finds and writes files that may sit in two places, the user's application data folder and the
 * data root. Readers walk UserFileFolders and keep the newest match. Writers try the data root
 * first and fall back to the user folder, writing through QSaveFile.
 */
#include "frame/UserFiles.h"

#include "shell/data/DataNames.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

QString userFolder(const QString& folder)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // With no writable location the user folder is left out, rather than joined onto an empty
    // base.
    return base.isEmpty() ? QString() : base + QLatin1Char('/') + folder;
}

} // namespace

QStringList UserFileFolders(const AppContext& app, const QString& folder)
{
    QStringList folders;
    if (const QString user = userFolder(folder); !user.isEmpty()) folders << user;
    folders << app.dataPath(folder);
    return folders;
}

QString FindUserFile(const AppContext& app, const QString& folder, const QString& fileName)
{
    if (!isSafeDataName(fileName)) return {};
    QString newest;
    QDateTime newestTime;
    for (const QString& dir : UserFileFolders(app, folder)) {
        const QFileInfo file(dir + QLatin1Char('/') + fileName);
        if (!file.isFile()) continue;
        // Only a strictly newer file replaces the one already kept, so on equal times the first
        // folder, the user's, wins.
        if (newest.isEmpty() || file.lastModified() > newestTime) {
            newest = file.filePath();
            newestTime = file.lastModified();
        }
    }
    return newest;
}

QString SaveUserFile(AppContext& app, const QString& folder, const QString& fileName,
                     const QByteArray& bytes)
{
    if (!isSafeDataName(fileName)) {
        app.services.warn(QStringLiteral("Refused to save \"%1\": not a plain file name")
                              .arg(printableName(fileName)));
        return {};
    }
    QStringList tried;
    for (const QString& dir : {app.dataPath(folder), userFolder(folder)}) {
        if (dir.isEmpty()) continue;
        const QString path = dir + QLatin1Char('/') + fileName;
        tried << path;
        // A folder that cannot be made is skipped, but its path still appears in the warning.
        if (!QDir().mkpath(dir)) continue;
        QSaveFile file(path);
        // A short write or a failed commit leaves any old file in place and moves on to the next
        // folder.
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
            return path;
    }
    app.services.warn(QStringLiteral("Could not save %1").arg(tried.join(QStringLiteral(" or "))));
    return {};
}
