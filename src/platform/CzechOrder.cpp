#include "platform/CzechOrder.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace
{
// UTF-16 compared unit by unit misplaces the characters above U+FFFF (surrogates, D800-DFFF) before
// U+E000-FFFF; moved past them, the units compare in code point order, which is UTF-8's byte order.
int codePointOrder(QStringView a, QStringView b)
{
    const auto fixed = [](char16_t u) { return u >= 0xe000 ? u - 0x800 : u >= 0xd800 ? u + 0x2000 : int(u); };
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i)
        if (a[i] != b[i])
            return fixed(a[i].unicode()) < fixed(b[i].unicode()) ? -1 : 1;
    return a.size() < b.size() ? -1 : (b.size() < a.size() ? 1 : 0);
}
} // namespace

int CompareCzech(const QString& a, const QString& b, Qt::CaseSensitivity cs)
{
    // Made once per thread: a collator is costly to build and not safe to share between threads.
    const auto make = [](Qt::CaseSensitivity s) {
        QCollator c { QLocale(QLocale::Czech, QLocale::CzechRepublic) };
        c.setCaseSensitivity(s);
        return c;
    };
    int c;
    if (cs == Qt::CaseSensitive) {
        thread_local const QCollator sensitive = make(Qt::CaseSensitive);
        c = sensitive.compare(a, b);
    } else {
        thread_local const QCollator insensitive = make(Qt::CaseInsensitive);
        c = insensitive.compare(a, b);
    }
    return c != 0 ? c : codePointOrder(a, b);
}

void SortCzech(QStringList& names)
{
    std::stable_sort(names.begin(), names.end(), CzechLess);
}
