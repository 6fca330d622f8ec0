#pragma once
// What the help and About windows say about the program itself.

#include "ui/ProductName.h"

#include <QString>

namespace Product {

// The project's page, opened by the web links of the help and About windows.
inline const QString WebAddress = QStringLiteral("https://github.com/mindlark/mindlark");
// The licence of the program, as SPDX names it; LICENSE holds its text.
inline const QString Licence = QStringLiteral("GPL-3.0-or-later");
// The handbook page in the data folder.
inline const QString Handbook = QStringLiteral("mindlark_handbook.htm");

// "主.次.修订" of the program version, as set by Main; 0.0.0 when none is set.
QString versionText();

} // namespace Product
