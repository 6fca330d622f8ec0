#pragma once
// The program's name as people read it. The titles of its windows, the menu entry, the
// software centre's page, the handbook and the About window all call it by `Title`: the
// name with its Chinese name after it.

#include <QString>

namespace Product {

inline const QString Name = QStringLiteral("Mindlark");
inline const QString ChineseName = QStringLiteral("百灵鸟学堂");
inline const QString Title = Name + QLatin1Char(' ') + ChineseName;

} // namespace Product
