#pragma once

#include "kavel/bouton/boutonClass.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class ExtendsClass;

/// @brief The read-aloud button of a page's title bar ("▶", "■" while it reads): a tap reads
/// the text the page gives, in French, with the system's voice; another tap stops. It is not
/// shown where no voice may be had, and goes away if the first reading finds none. Leaving the
/// page stops the reading.
class LectureAVoixHaute final : public QObject
{
    Q_OBJECT
public:
    /// Puts the button in the page's title bar, `decalage` pixels left of the right edge's
    /// usual button place (0 when the page has no other title-bar button).
    LectureAVoixHaute(ExtendsClass *page, std::function<QString()> texte, qreal decalage);
    ~LectureAVoixHaute() override;

    boutonClass *bouton() const { return m_bouton; }
    /// A tap on the button.
    void basculer();

private:
    void montrerEtat(bool lecture);

    QPointer<ExtendsClass> m_page;
    QPointer<boutonClass> m_bouton;
    std::function<QString()> m_texte;
    bool m_lecture = false;
};
