#include "platform/QtFrenchTranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

/// Qt's own dialogs speak French, whatever the system's language (tests run under C.UTF-8).
class tst_QtFrenchTranslations : public QObject
{
    Q_OBJECT

private slots:
    void dialogsInFrench()
    {
        QVERIFY(QtFrenchTranslations::install(*QCoreApplication::instance()));
        QVERIFY(QtFrenchTranslations::installed());
        // Installing twice keeps the one translator.
        QTranslator *first = QtFrenchTranslations::installed();
        QVERIFY(QtFrenchTranslations::install(*QCoreApplication::instance()));
        QCOMPARE(QtFrenchTranslations::installed(), first);
        QDialogButtonBox boutons(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
        QCOMPARE(boutons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Annuler"));
        QCOMPARE(boutons.button(QDialogButtonBox::Open)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Ouvrir"));
    }
};

QTEST_MAIN(tst_QtFrenchTranslations)
#include "tst_QtFrenchTranslations.moc"
