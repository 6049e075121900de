#pragma once

#include "MesClass/ExtendsPermis.h"

class TailleTexte;

/// @brief The app's entry object: sets the app colours and the external address
/// (ReglagesApp), then opens the home grid.
class Main final : public ExtendsPermis
{
    Q_OBJECT
public:
    Main(Stage *stage, const ScreenMetrics &metrics);
    ~Main() override;

    /// The home grid's index file.
    inline static const QString nomIndex = QStringLiteral("index");

    /// The text size setting; the window passes it its keys.
    TailleTexte *tailleTexte() const { return m_tailleTexte; }

private:
    void donneesRemplacees(const QString &message);
    void direMiseDeCote(const QString &message);
    static constexpr int cleDonneesRemplacees = 35;

    TailleTexte *m_tailleTexte = nullptr;
};
