// The mex table of lesson 4: one cell open at a time, from heap 0; Enter on a wrong value
// keeps the cell open and says why, a right one opens the next; the last right value says
// the table is full; only digits are typed; the verdict is the line's accessible name.
#include "board/TableMex.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(MexTable, OneCellAtATimeCheckedByTheGame) {
    const int valeurs[] = {0, 1, 0, 1};
    TTableMex table;
    table.Preparer(
        3,
        [&](int tas, int valeur) {
            const bool juste = valeurs[tas] == valeur;
            return TTableMex::Verdict{juste, QStringLiteral("%1:%2").arg(tas).arg(juste)};
        },
        QStringLiteral("heap %1"), QStringLiteral("fill it"));
    QSignalSpy remplie(&table, &TTableMex::Remplie);
    EXPECT_EQ(table.Texte(), QStringLiteral("fill it"));
    EXPECT_EQ(table.Case(2)->accessibleName(), QStringLiteral("heap 2"));
    EXPECT_EQ(table.CaseOuverte(), 0);
    EXPECT_FALSE(table.Case(1)->isEnabled());

    QTest::keyClicks(table.Case(0), QStringLiteral("x1"));
    EXPECT_EQ(table.Case(0)->text(), QStringLiteral("1")); // the letter refused
    QTest::keyClick(table.Case(0), Qt::Key_Return);
    EXPECT_EQ(table.CaseOuverte(), 0);
    EXPECT_EQ(table.Texte(), QStringLiteral("0:0"));
    EXPECT_EQ(table.findChild<QLabel*>(QStringLiteral("VerdictMex"))->accessibleName(),
              QStringLiteral("0:0"));

    // The wrong value is selected: typing replaces it.
    QTest::keyClicks(table.Case(0), QStringLiteral("0"));
    QTest::keyClick(table.Case(0), Qt::Key_Return);
    EXPECT_EQ(table.CaseOuverte(), 1);
    EXPECT_TRUE(table.Case(0)->isReadOnly());
    EXPECT_TRUE(table.Case(1)->isEnabled());
    EXPECT_EQ(table.Case(0)->accessibleDescription(), QStringLiteral("0:1"));

    for (int tas = 1; tas <= 3; ++tas) {
        EXPECT_EQ(remplie.count(), 0);
        QTest::keyClicks(table.Case(tas), QString::number(valeurs[tas]));
        QTest::keyClick(table.Case(tas), Qt::Key_Return);
    }
    EXPECT_EQ(table.CaseOuverte(), -1);
    EXPECT_EQ(remplie.count(), 1);
    // A full table takes no more answers.
    QTest::keyClick(table.Case(3), Qt::Key_Return);
    EXPECT_EQ(remplie.count(), 1);

    // Prepared again: empty cells, heap 0 open.
    table.Preparer(1, {}, QStringLiteral("h%1"), QString());
    EXPECT_EQ(table.CaseOuverte(), 0);
    EXPECT_TRUE(table.Case(0)->text().isEmpty());
    EXPECT_EQ(table.Case(2), nullptr);
}

} // namespace
