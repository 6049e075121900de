#include "MesClass/reglages/RaccourcisDonnees.h"

#include "MesClass/reglages/TransfertDonnees.h"
#include "kavel/ExtendsClass/ExtendsClass.h"
#include "kavel/GestionPage/MainPages.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

void RaccourcisDonnees::installer(QWidget *fenetre, MainPages *app)
{
    auto *exporter = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), fenetre);
    QObject::connect(exporter, &QShortcut::activated, app, [app] {
        if (ExtendsClass *page = app->pageCourante())
            TransfertDonnees::pour(page)->exporter();
    });
    auto *importer = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I), fenetre);
    QObject::connect(importer, &QShortcut::activated, app, [app] {
        if (ExtendsClass *page = app->pageCourante())
            TransfertDonnees::pour(page)->importer();
    });
}
