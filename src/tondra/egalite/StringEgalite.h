#pragma once

#include <QString>

/// @brief The answer matcher of the written test: marks a normalised typed answer against a
/// solution expression such as "1&an" or "a|(b&c)". One instance serves a whole test page.
///
/// Terms that begin with a number compare the answer's leading number; the other terms (and
/// every term of a `nan` question) are ECMAScript regular expressions searched anywhere in the
/// answer. Patterns run on UTF-32 text (std::wregex), so "." stands for one whole character,
/// accented letters included. A term with a back-reference is never met: only patterns that run
/// in time proportional to the answer are taken.
class StringEgalite
{
public:
    /// Longest answer the answer field lets the user type.
    static constexpr int longueurMaxReponse = 200;
    /// Longer answers are marked wrong without running any pattern, which keeps the recursive
    /// regex engine far from its limits whatever text reaches it.
    static constexpr int longueurMaxReponseMarquee = 500;
    /// Longer solution expressions, or ones nested deeper than profondeurMax, are never met.
    static constexpr int longueurMaxSolution = 1000;
    static constexpr int profondeurMax = 100;

    /// The value of `solution` for the normalised answer `reponseTapee`. `pasNan` makes every
    /// term a text pattern, numbers included.
    bool egalite(const QString &reponseTapee, const QString &solution, bool pasNan);

    /// Lower case (all of Unicode), every U+0020 removed; other white space stays.
    static QString normaliser(const QString &reponseTapee);

    /// Marks a typed answer as the test page does, on what LectureReponse reads in it. Without
    /// `solution`: the answer, its ends trimmed and normalised, equals `reponse` in lower case,
    /// or answers an expected "oui"/"non"/"vrai"/"faux" (perhaps with its reason). With one:
    /// the answer does not deny (unless `reponse` does) and each of its alternatives meets
    /// `solution`.
    /// `question`, when given, is the question's text: an answer whose bound contradicts the
    /// one the question asks for ("moins de 24 ans" for an "âge minimal") is wrong.
    /// An answer marked wrong is marked once more with each typed word one slip from a long
    /// word of `reponse` read as that word ("anplitude" for "amplitude").
    static bool estJuste(StringEgalite &matcher, const QString &reponseTapee,
                         const QString &reponse, const QString &solution, bool nan,
                         const QString &question = {});

private:
    QString m_reponse;

    /// estJuste on the answer as typed, without reading a slip as the expected word.
    static bool estJusteTelleQuelle(StringEgalite &matcher, const QString &reponseTapee,
                                    const QString &reponse, const QString &solution, bool nan,
                                    const QString &question);
    bool m_pasNan = false;
    int m_profondeur = 0;

    bool traiterEquation(const QString &equation);
    bool et(const QString &gauche, const QString &droite);
    bool ou(const QString &gauche, const QString &droite);
    bool evaluerCote(const QString &cote);
    bool testString(const QString &terme);
    bool testUnNombre(double valeur);
};
