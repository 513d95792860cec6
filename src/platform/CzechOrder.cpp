#include "platform/CzechOrder.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

int CompareCzech(const QString& a, const QString& b)
{
    // Made once per thread: a collator is costly to build and not safe to share between threads.
    thread_local const QCollator collator = [] {
        QCollator c { QLocale(QLocale::Czech, QLocale::CzechRepublic) };
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    const int c = collator.compare(a, b);
    if (c != 0)
        return c;
    return a < b ? -1 : (b < a ? 1 : 0);
}

void SortCzech(QStringList& names)
{
    std::stable_sort(names.begin(), names.end(), CzechLess);
}
