#include "MesClass/ExtendsPermis.h"

#include "kavel/singleton/EventNames.h"
#include "kavel/ExtendsClass/ExtendsClass.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/singleton/OuvrirAdresse.h"
#include "kavel/texte/BoiteMessage.h"
#include "platform/NativeTextField.h"
#include "platform/SoftKeyboard.h"
#include "platform/Stage.h"
#include "platform/UiServices.h"
#include "platform/UrlOpener.h"
#include "tondra/egalite/StringEgalite.h"

#include <QGuiApplication>
#include <QUrl>

namespace {
constexpr int kEnter = 13;
constexpr int kNext = 16777230;
constexpr int kBack = 16777238;
} // namespace

ExtendsPermis::ExtendsPermis(Stage *stage, const ScreenMetrics &metrics)
    : ScrollMain(stage, metrics)
{
    singleton->dispatcherEvenement.add(
        this, [this](const QString &nom, const QString &valeur) { gestionEvenement(nom, valeur); });
    creerStageText();
    connect(&UiServices::softKeyboard(), &SoftKeyboard::areaChanged, this,
            &ExtendsPermis::suivreClavier);
    // After the pages were laid out for the new size (connected before, in MainPages).
    connect(stage, &Stage::resized, this, &ExtendsPermis::suivreClavier);
}

ExtendsPermis::~ExtendsPermis()
{
    singleton->dispatcherEvenement.removeAll(this);
    delete m_champ.data();
}

int ExtendsPermis::longueurMaxMode(int mode)
{
    return mode == 1 ? longueurMaxChamp : StringEgalite::longueurMaxReponse;
}

void ExtendsPermis::creerStageText()
{
    m_champ = UiServices::textFields().create(false, this);
    m_champ->setGeometry(QRect(30, 30, 100, 40));
    m_champ->setMaxLength(longueurMaxMode(0));
    m_champ->setVisible(false);
    abonnerChamp();
}

void ExtendsPermis::abonnerChamp()
{
    connect(m_champ, &NativeTextField::keyReleased, this, &ExtendsPermis::gestionClavier);
    connect(m_champ, &NativeTextField::focusLost, this, &ExtendsPermis::gestionFocus);
    connect(m_champ, &NativeTextField::keyboardClosed, this, &ExtendsPermis::gestionFocus);
    connect(m_champ, &NativeTextField::maxLengthReached, this, [this](qsizetype nonPris) {
        singleton->dispatcherEvenement.dispatch(EventNames::longueurMaxAtteinte,
                                                QString::number(nonPris));
    });
}

void ExtendsPermis::placerStageText(const QString &texte)
{
    // The old field is disposed of first so that it can report nothing more.
    if (m_champ) {
        disconnect(m_champ, nullptr, this, nullptr);
        m_champ->setVisible(false);
        m_champ->deleteLater();
    }
    const bool multiligne = modeStageText == 1;
    m_champ = UiServices::textFields().create(multiligne, this);
    m_champ->setAutoCorrect(true);
    // Notes and answers alike are typed at the chosen text size.
    const int taille = int(singleton->taillePolice * singleton->echelleTexte);
    if (multiligne)
        m_champ->setTextStyle(taille, 0x000000, false, Qt::AlignLeft);
    else
        m_champ->setTextStyle(taille, 0xFF0000, true, Qt::AlignHCenter);
    // Answers: the action key moves on ("Suivant"), on the last row it ends the test ("OK").
    m_champ->setReturnKeyLabel(multiligne                 ? QString()
                               : m_toucheAction.isEmpty() ? QStringLiteral("suivant")
                                                          : m_toucheAction);
    m_rectChamp = QRect(inputReponseX, posiYstage, largeurInputQuestion, hauteurInputQuestion);
    m_hautBlocChamp = m_hautBloc >= 0 ? qMin(m_hautBloc, posiYstage) : posiYstage;
    m_champ->setGeometry(rectangleEcran(m_rectChamp));
    m_champ->setMaxLength(longueurMaxMode(multiligne ? 1 : 0));
    m_champ->setText(texte);
    m_champ->setVisible(true);
    m_champ->setFocus();
    abonnerChamp();
    suivreClavier();
}

QRect ExtendsPermis::rectangleEcran(const QRect &surLaPage) const
{
    const Container *page = pageCourante();
    const QRectF rect = page ? page->mapRectToScene(QRectF(surLaPage)) : mapRectToScene(surLaPage);
    return rect.toRect();
}

void ExtendsPermis::suivreClavier()
{
    const bool ouvert = m_champ && m_champ->isVisible() && !m_masquage;
    const QRectF clavier = ouvert ? UiServices::softKeyboard().area() : QRectF();
    if (clavier.isEmpty()) {
        // The field closed under a finger or a pressed button (or the keyboard went down with
        // it): the page stays pushed up until that tap is over, so that it lands on what the
        // candidate saw, not on what the page coming down would bring under it.
        if (m_decalage > 0 && toucherEnCours()) {
            attendreFinDuToucher();
            return;
        }
        poserDecalage(0);
        return;
    }
    // Measured where the screen sits unpushed.
    const qreal avant = m_decalage;
    const QRectF champ = QRectF(rectangleEcran(m_rectChamp)).translated(0, avant);
    const qreal haut =
        QRectF(rectangleEcran(QRect(0, m_hautBlocChamp, 1, 1))).translated(0, avant).y();
    // Room under the field for its row's lower edge too (6 px under an answer line).
    const qreal marge = 8 * singleton->rapportX;
    const qreal chevauche = champ.bottom() + marge - clavier.top();
    // Never so far that what the field answers leaves the top of the screen.
    poserDecalage(int(qBound<qreal>(0, chevauche, qMax<qreal>(0, haut))));
}

void ExtendsPermis::poserDecalage(int decalage)
{
    if (decalage != m_decalage) {
        m_decalage = decalage;
        setPos(0, -decalage);
    }
    if (m_champ && m_champ->isVisible())
        m_champ->setGeometry(rectangleEcran(m_rectChamp));
}

void ExtendsPermis::cacherStageText()
{
    if (!m_champ)
        return;
    m_masquage = true;
    m_champ->setVisible(false);
    m_masquage = false;
    m_champ->setText(QString());
    suivreClavier();
}

void ExtendsPermis::gestionClavier(int keyCode)
{
    // A field already closed (its key's press closed it) reports nothing more.
    if (modeStageText != 0 || !m_champ || !m_champ->isVisible())
        return;
    if (keyCode == kEnter || keyCode == kNext || keyCode == kBack)
        singleton->dispatcherEvenement.dispatch(EventNames::questionSuivante, m_champ->text());
}

void ExtendsPermis::gestionFocus()
{
    if (modeStageText != 0 || !m_champ || !m_champ->isVisible() || m_masquage)
        return;
    // Hidden before the event goes out: its handler may place a new field.
    const QString texte = m_champ->text();
    m_masquage = true;
    m_champ->setVisible(false);
    m_masquage = false;
    suivreClavier();
    singleton->dispatcherEvenement.dispatch(EventNames::changerReponse, texte);
}

bool ExtendsPermis::toucherEnCours()
{
    // The window takes the focus from the field as the button that taps goes down (before
    // the press reaches the stage), or right after a finger's press.
    const Stage *stage = Stage::instance();
    return stage && (stage->isPressed() || (QGuiApplication::mouseButtons() & Qt::LeftButton));
}

void ExtendsPermis::attendreFinDuToucher()
{
    Stage *stage = Stage::instance();
    if (m_attenteToucher || !stage)
        return;
    m_attenteToucher = true;
    // After the whole release (its click included): the stage's watchers hear it first.
    connect(
        stage, &Stage::stageReleased, this,
        [this] {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_attenteToucher = false;
                    suivreClavier();
                },
                Qt::QueuedConnection);
        },
        Qt::SingleShotConnection);
}

QString ExtendsPermis::texteAdresseNonOuverte(const QUrl &adresse)
{
    if (adresse.scheme() == QLatin1String("mailto"))
        return QStringLiteral("Aucune messagerie n'a pu s'ouvrir. Écrivez-nous à cette adresse :");
    return QStringLiteral("Aucun navigateur n'a pu ouvrir ce lien. Le voici, à copier :");
}

void ExtendsPermis::montrerAdresse(const QUrl &adresse)
{
    // On the page: it goes with the page, and nothing under it takes a tap meanwhile.
    Container *hote = pageCourante() ? static_cast<Container *>(pageCourante()) : this;
    BoiteMessage::afficher(hote, texteAdresseNonOuverte(adresse),
                           OuvrirAdresse::texteVisible(adresse));
}

void ExtendsPermis::gestionEvenement(const QString &nom, const QString &valeur)
{
    if (nom == EventNames::exterieur) {
        if (!urlAppStore.isEmpty())
            OuvrirAdresse::ouvrir(QUrl(urlAppStore));
    } else if (nom == EventNames::inputReponseX) {
        inputReponseX = EventNames::toInt(valeur);
    } else if (nom == EventNames::largeurInputQuestion) {
        largeurInputQuestion = EventNames::toInt(valeur);
    } else if (nom == EventNames::posiInputQuestion) {
        posiYstage = EventNames::toInt(valeur);
    } else if (nom == EventNames::hauteurInputQuestion) {
        hauteurInputQuestion = EventNames::toInt(valeur);
    } else if (nom == EventNames::modeStageText) {
        modeStageText = EventNames::toInt(valeur);
    } else if (nom == EventNames::toucheAction) {
        m_toucheAction = valeur;
    } else if (nom == EventNames::hautBlocChamp) {
        m_hautBloc = EventNames::toInt(valeur);
    } else if (nom == EventNames::stageTextSuite) {
        placerStageText(valeur);
        // Said again before each field that needs them.
        m_toucheAction.clear();
        m_hautBloc = -1;
    } else if (nom == EventNames::stageTextVisible) {
        cacherStageText();
    } else if (nom == EventNames::adresseNonOuverte) {
        montrerAdresse(QUrl(valeur));
    } else if (nom == EventNames::lireStageText) {
        const bool ouvert = m_champ && m_champ->isVisible();
        singleton->dispatcherEvenement.dispatch(EventNames::texteStageText,
                                                ouvert ? m_champ->text() : QString());
    } else if (nom == EventNames::validerGestionStageText) {
        const QString texte = m_champ ? m_champ->text() : QString();
        singleton->dispatcherEvenement.dispatch(EventNames::changerReponse, texte);
        cacherStageText();
    }
}
