// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/WindowDefinitions.h"
#include <QtTest>
#include <QtWidgets>

#include <memory>

namespace {

std::unique_ptr<QWidget> window(const QString &name)
{
    return fixture::definedWindow(name);
}

// The controls the user types into, clicks or points at.
bool takesInput(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget) ||
           qobject_cast<const QAbstractScrollArea *>(widget) || qobject_cast<const QComboBox *>(widget) ||
           qobject_cast<const QAbstractSpinBox *>(widget) || widget->inherits("PictureBox");
}

} // namespace

// The window definitions of both programs, as the user sees them.
class TestStacking : public QObject
{
    Q_OBJECT

private slots:
    void noLabelCoversAControl_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"Profil2", "Prf6", "profil3", "frmAbout", "frmEditor", "Feuille1"})
            QTest::newRow(name) << name;
    }

    // A label that reaches over a control must lie below it: its background
    // would hide part of the control, and it would take the clicks meant for it.
    // Siblings are stacked in the order of their parent's children, last on top.
    void noLabelCoversAControl()
    {
        QFETCH(QString, name);
        const std::unique_ptr<QWidget> top = window(name);
        QStringList covered;
        QList<QWidget *> parents = top->findChildren<QWidget *>();
        parents.append(top.get());
        for (QWidget *parent : parents) {
            const QObjectList siblings = parent->children();
            for (qsizetype i = 0; i < siblings.size(); ++i) {
                auto *control = qobject_cast<QWidget *>(siblings[i]);
                if (!control || control->isWindow() || !takesInput(control))
                    continue;
                for (qsizetype j = i + 1; j < siblings.size(); ++j) {
                    auto *label = qobject_cast<QLabel *>(siblings[j]);
                    if (label && label->geometry().intersects(control->geometry()))
                        covered.append(control->objectName() + QStringLiteral(" under ") +
                                       label->objectName());
                }
            }
        }
        QCOMPARE(covered, QStringList());
    }
};

QTEST_MAIN(TestStacking)
#include "tst_stacking.moc"
