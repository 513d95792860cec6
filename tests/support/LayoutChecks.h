#pragma once
// Checks that a window's texts are shown whole: a label or button at least as wide as its text
// wants, a grid column at least as wide as its heading and inside the grid's view, and controls
// that do not lie over each other. The window must have been laid out (shown offscreen).
#include "shell/game/ClipboardGrid.h"
#include "shell/game/StatTab.h"
#include "shell/game/TierClipboardTab.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

/// Lays a window out as the screen would: shown and its pending layout requests run.
inline void LayOut(QWidget* w)
{
    w->show();
    QApplication::processEvents();
}

/// A label's or button's text fits its width.
inline ::testing::AssertionResult TextFits(const QWidget* w)
{
    QString text;
    if (const auto* l = qobject_cast<const QLabel*>(w))
        text = l->text();
    else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        text = b->text();
    if (w->width() >= w->sizeHint().width())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" needs " << w->sizeHint().width()
                                         << " px, has " << w->width();
}

/// A list's current text fits the field that shows it.
inline ::testing::AssertionResult CurrentTextFits(const QComboBox* c)
{
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.frame = c->hasFrame();
    opt.currentText = c->currentText();
    const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    const int need = c->fontMetrics().horizontalAdvance(c->currentText());
    if (field.width() >= need)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << c->currentText().toStdString() << "\" needs " << need << " px, has "
                                         << field.width();
}

/// A column lies inside the grid's view without scrolling.
inline ::testing::AssertionResult ColumnInView(const QTableView* g, int column)
{
    const int right = g->horizontalHeader()->sectionViewportPosition(column) + g->columnWidth(column);
    if (right > g->viewport()->width())
        return ::testing::AssertionFailure() << "column " << column << " ends at " << right << " px, the view is "
                                             << g->viewport()->width() << " px wide";
    return ::testing::AssertionSuccess();
}

/// Every label and text button a laid-out window shows fits its text.
inline void ExpectTextsFit(const QWidget* window, const std::string& where)
{
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isVisibleTo(window)
            && (qobject_cast<const QLabel*>(w) || qobject_cast<const QPushButton*>(w)
                || qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))) {
            EXPECT_TRUE(TextFits(w)) << where;
        }
    }
}

/// A grid's column heading fits its column, and the column lies inside the grid's view without
/// scrolling.
inline ::testing::AssertionResult HeadingFits(const QTableView* g, int column)
{
    const QString text = g->model()->headerData(column, Qt::Horizontal).toString();
    const QHeaderView* h = g->horizontalHeader();
    const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    const int need = QFontMetrics(HeadingFont(g)).horizontalAdvance(text) + 2 * margin;
    if (g->columnWidth(column) < need)
        return ::testing::AssertionFailure()
            << "heading \"" << text.toStdString() << "\" needs " << need << " px, has " << g->columnWidth(column);
    return ColumnInView(g, column) << " (heading \"" << text.toStdString() << "\")";
}

/// Every heading of a grid fits.
inline void ExpectHeadingsFit(const QTableView* g)
{
    for (int c = 0; c < g->horizontalHeader()->count(); ++c)
        EXPECT_TRUE(HeadingFits(g, c)) << g->objectName().toStdString();
}

/// A cell's text is shown whole: its column is as wide as the grid's painter wants for it.
inline ::testing::AssertionResult CellFits(const QTableView* g, const QModelIndex& cell)
{
    QStyleOptionViewItem option;
    option.initFrom(g);
    option.font = g->font();
    const int need = g->itemDelegateForIndex(cell)->sizeHint(option, cell).width();
    if (g->columnWidth(cell.column()) < need)
        return ::testing::AssertionFailure() << "\"" << cell.data().toString().toStdString() << "\" needs " << need
                                             << " px, has " << g->columnWidth(cell.column());
    return ::testing::AssertionSuccess();
}

/// Two visible controls do not lie over each other, and keep at least gap pixels between them.
inline ::testing::AssertionResult Apart(const QWidget* a, const QWidget* b, int gap = 0)
{
    const QWidget* top = a->window();
    const QRect ra = QRect(a->mapTo(top, QPoint(0, 0)), a->size()).adjusted(-gap, -gap, gap, gap);
    const QRect rb(b->mapTo(top, QPoint(0, 0)), b->size());
    if (!ra.intersects(rb))
        return ::testing::AssertionSuccess();
    auto name = [](const QWidget* w) {
        if (const auto* l = qobject_cast<const QLabel*>(w))
            return l->text().toStdString();
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            return b->text().toStdString();
        return (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
            .toStdString();
    };
    return ::testing::AssertionFailure() << name(a) << " and " << name(b) << " are closer than " << gap << " px";
}

/// A control stands inside the frame of the group box holding it, at least gap pixels from its
/// sides and its bottom.
inline ::testing::AssertionResult InsideGroup(const QWidget* w, int gap)
{
    const auto* group = qobject_cast<const QGroupBox*>(w->parentWidget());
    if (!group)
        return ::testing::AssertionFailure() << "not in a group box";
    const QRect inside = group->rect().adjusted(gap, 0, -gap, -gap);
    if (inside.contains(w->geometry()))
        return ::testing::AssertionSuccess();
    const auto* l = qobject_cast<const QLabel*>(w);
    return ::testing::AssertionFailure() << (l ? l->text().toStdString() : std::string("control")) << " is closer than "
                                         << gap << " px to the frame of \"" << group->title().toStdString() << "\"";
}

/// Shows a statistic of the game window's Statistika tab (page 2) in its left grid.
inline TStatTab* ShowStatistic(QTabWidget* pages, int type)
{
    pages->setCurrentIndex(2);
    auto* stat = pages->window()->findChild<TStatTab*>();
    if (!stat)
        return nullptr;
    stat->ComboBox2->setCurrentIndex(type);
    stat->ComboBox2Change();
    stat->Button1Click();
    QApplication::processEvents();
    return stat;
}

/// Shows the clipboard tab (page 3) filled with rows at random, enough for its scroll bar.
inline void ShowFilledClipboard(QTabWidget* pages, TTierClipboardTab* c, int rows)
{
    pages->setCurrentIndex(3);
    Prompts().inputs = { QString::number(rows) };
    c->Naplnitnodn1Click();
    QApplication::processEvents();
}
