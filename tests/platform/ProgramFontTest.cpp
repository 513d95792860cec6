#include "platform/Application.h"

#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>

#include <gtest/gtest.h>

// The widths the windows compute hold only with the font the packages bring: every kind of
// control, and the fonts named by the drawn layouts, must resolve to it.
TEST(ProgramFont, EveryControlAndNamedLayoutFontIsThePackagedOne)
{
    QLabel label;
    QPushButton button;
    QMenu menu;
    QTabBar tabs;
    QTableWidget grid(2, 2);
    struct Case {
        const char* what;
        QFont font;
        bool control; // a control shows the program's size; a named layout font keeps its own
    };
    const Case cases[] = {
        { "label", label.font(), true },
        { "button", button.font(), true },
        { "menu", menu.font(), true },
        { "tab bar", tabs.font(), true },
        { "grid heading", grid.horizontalHeader()->font(), true },
        { "grid cell", grid.font(), true },
        { "Arial", QFont(QStringLiteral("Arial")), false },
        { "MS Sans Serif", QFont(QStringLiteral("MS Sans Serif")), false },
    };
    for (const Case& c : cases) {
        const QFontInfo info(c.font);
        EXPECT_EQ(info.family(), ProgramFontFamily) << c.what;
        if (c.control) {
            EXPECT_EQ(info.pixelSize(), 11) << c.what;
        }
    }
}
