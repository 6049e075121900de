#include "MesClass/reglages/LectureAVoixHaute.h"

#include "MesClass/reglages/PaquetsConseilles.h"
#include "kavel/ExtendsClass/ExtendsClass.h"
#include "kavel/texte/BoiteMessage.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/boutonClass.h"
#include "platform/BuiltInImages.h"
#include "platform/SpeechEngine.h"
#include "platform/UiServices.h"

#include <QImage>

namespace {
const QString lire = QStringLiteral("\u25B6");
const QString arreter = QStringLiteral("\u25A0");
} // namespace

LectureAVoixHaute::LectureAVoixHaute(ExtendsClass *page, std::function<QString()> texte,
                                     qreal decalage)
    : QObject(page), m_page(page), m_texte(std::move(texte))
{
    SpeechEngine &voix = UiServices::speech();
    if (!voix.mayHaveVoice())
        return;
    const int cote = qMax(1, page->hauteurTitre() - 16);
    const QImage face = BuiltInImages::get(QStringLiteral("information.png"))
                            .scaled(cote, cote, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_bouton = new boutonClass(lire, 1, face, 0xFFFFFF, int(0.55 * cote));
    m_bouton->setPos(page->largeurEcran - cote - 8 - decalage, 8);
    page->addChild(m_bouton);
    page->titre->garderAGaucheDe(m_bouton->x());
    connect(m_bouton, &Container::clicked, this, [this] { basculer(); });
    connect(&voix, &SpeechEngine::speakingChanged, this, [this](bool lecture) {
        m_lecture = lecture;
        montrerEtat(lecture);
    });
}

LectureAVoixHaute::~LectureAVoixHaute()
{
    // A page that goes takes its reading with it.
    if (m_lecture)
        UiServices::speech().stop();
}

void LectureAVoixHaute::basculer()
{
    if (!m_bouton)
        return;
    SpeechEngine &voix = UiServices::speech();
    if (voix.isSpeaking()) {
        voix.stop();
        m_lecture = false;
        montrerEtat(false);
        return;
    }
    const QString texte = m_texte ? m_texte().trimmed() : QString();
    if (texte.isEmpty())
        return;
    if (!voix.say(texte)) {
        // No French voice after all: the button has nothing to offer, and the user is told
        // what would bring one.
        m_bouton->setVisible(false);
        if (m_page)
            BoiteMessage::afficher(m_page, QStringLiteral("La lecture à voix haute ne peut pas "
                                                          "démarrer : aucune voix française "
                                                          "n'est installée.") +
                                               PaquetsConseilles::pourLireAVoixHaute());
        return;
    }
    m_lecture = true;
    montrerEtat(true);
}

void LectureAVoixHaute::montrerEtat(bool lecture)
{
    if (m_bouton)
        m_bouton->setText(lecture ? arreter : lire);
}
