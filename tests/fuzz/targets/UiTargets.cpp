#include "UiTargets.h"

#include "FuzzCheck.h"
#include "UiTestHarness.h"

#include "MesClass/bilan/BoutonItem.h"
#include "MesClass/bilan/ItemBilan.h"
#include "MesClass/bilan/ItemManoe.h"
#include "MesClass/bilan/PageBilan.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/texte/BoiteDeDialogue.h"
#include "MesClass/ecrit/PageEcrit.h"
#include "MesClass/guide/PageIndex.h"
#include "MesClass/guide/PageOral.h"
#include "MesClass/guide/PagePhase.h"
#include "MesClass/notes/PagePlus.h"
#include "MesClass/bilan/PageSauvBilan.h"
#include "kavel/fichier/StoredText.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/ContentLoader.h"
#include "platform/ContentRoot.h"
#include "platform/StageView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <memory>

namespace {
const QString nomPage = QStringLiteral("fuzz");

/// One harness and one content folder for the whole run: the pages read the input from it.
struct Banc
{
    UiTestHarness harness;
    QTemporaryDir dossier;
    StageView vue{&harness.stage()};

    Banc()
    {
        ContentRoot::setPath(dossier.path());
        // The shipped files the stored-file pages read besides the input.
        for (const char *nom : {"sommaire.xml", "bilan.xml"})
            QFile::copy(UiTestHarness::sourceDataDir() + u'/' + QLatin1String(nom),
                        dossier.filePath(QLatin1String(nom)));
    }
    ~Banc() { ContentRoot::setPath(UiTestHarness::sourceDataDir()); }

    /// Puts the input in the storage folder under `nom` (see the header for byte 0); the other
    /// stored files are removed.
    void stocker(const QString &nom, const QByteArray &data)
    {
        for (const QString &reste : QDir(harness.storage().path()).entryList(QDir::Files))
            QFile::remove(harness.storage().filePath(reste));
        QByteArray octets = data.mid(1);
        if (!data.isEmpty() && (data.at(0) & 1) == 0)
            octets = StoredText::encode(QString::fromUtf8(octets)).value_or(octets);
        QFile fichier(harness.storage().filePath(nom));
        FUZZ_CHECK(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(fichier.write(octets) == octets.size());
    }

    void ecrire(const QByteArray &data)
    {
        QFile fichier(dossier.filePath(nomPage + QStringLiteral(".xml")));
        FUZZ_CHECK(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(fichier.write(data) == data.size());
    }

    /// Shows the page, draws the stage, leaves the page and destroys it as the shell does.
    template <typename Page> void montrer(Page *page, const std::function<void()> &pendant = {})
    {
        harness.root()->addChild(page);
        harness.waitForLoads();
        if (pendant) {
            pendant();
            harness.waitForLoads();
        }
        FUZZ_CHECK(ContentLoader::pendingLoads() == 0);
        const QRectF etendue = harness.root()->contentBounds();
        FUZZ_CHECK(!std::isnan(etendue.width()) && !std::isnan(etendue.height()));
        // Drawn as the app's window draws it: through the view, whose viewport bounds the
        // scroll view's drawing caches (Stage::grab has no viewport, so a page laid out
        // hundreds of millions of pixels tall would get a cache of that size).
        vue.grab();
        page->cliqueBoutonRetour();
        harness.root()->removeChild(page);
        delete page;
        // Deferred deletions (scroll view, dialogs) happen here, as on the next turn of the app.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        harness.waitForLoads();
    }
};

Banc &banc()
{
    static Banc *leBanc = new Banc; // lives until the process ends, like the app's stage
    return *leBanc;
}
} // namespace

namespace UiTargets {
void contentPage(const QByteArray &data)
{
    banc().ecrire(data);
    auto *page = new PagePhase(nomPage);
    banc().montrer(page);
}

void indexPages(const QByteArray &data)
{
    banc().ecrire(data);
    banc().montrer(new PageIndex(nomPage));
    banc().montrer(new PageOral(nomPage));
}

void sheetPage(const QByteArray &data)
{
    banc().stocker(QStringLiteral("perc0.xml"), data);
    auto *page = new PageBilan(QStringLiteral("perc0.xml"));
    banc().montrer(page, [page, &data] {
        // Marks chosen from the input's bytes, then a save answered "Oui", as a user would.
        int octet = 1;
        const auto suivant = [&data, &octet] {
            return octet < data.size() ? int(uchar(data.at(octet++))) : 0;
        };
        for (ItemBilan *ligne : std::as_const(page->tabItemBilan))
            if (!ligne->boutons().isEmpty())
                emit ligne->boutons().at(suivant() % ligne->boutons().size())->clicked({});
        for (ItemManoe *ligne : std::as_const(page->tabItemManoe))
            if (BoutonItem *bouton = ligne->bouton(suivant() % 2 - 1))
                emit bouton->clicked({});
        for (QGraphicsItem *enfant : page->conteneur->childItems())
            if (auto *b = dynamic_cast<BoutonCouleur *>(enfant))
                emit b->clicked({});
        if (page->boiteDeDialogue && page->boiteDeDialogue->isVisible())
            emit page->boiteDeDialogue->bt1->clicked({});
        FUZZ_CHECK(!page->estConstruite() || page->hauteurContenu() >= 0);
    });
}

void savedSheetsPage(const QByteArray &data)
{
    banc().stocker(QStringLiteral("percliste.xml"), data);
    banc().montrer(new PageSauvBilan());
}

void writtenMenuPage(const QByteArray &data)
{
    banc().stocker(QStringLiteral("sauvEcrit.xml"), data);
    auto *page = new PageEcrit(PageEcrit::modeTest);
    banc().montrer(page, [page] { page->sauvegarderScore(0, 9); });
}

void notesPage(const QByteArray &data)
{
    banc().stocker(QStringLiteral("phase1plus.xml"), data);
    banc().montrer(new PagePlus(QStringLiteral("phase1")));
}

QList<Entry> all()
{
    return {{"content_page", contentPage},
            {"index_pages", indexPages},
            {"sheet_page", sheetPage},
            {"saved_sheets_page", savedSheetsPage},
            {"written_menu_page", writtenMenuPage},
            {"notes_page", notesPage}};
}
} // namespace UiTargets
