// Why a position code or a game record cannot be read: the faults, each with its key in the
// language files, its French text (the game's built-in language) and its English one (for
// logs, tests and the command line), in one table; and the fault found, with its line.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

enum class TFaute : std::uint8_t {
    Aucune,
    PasDuTexte,
    TagMalForme,
    TagEnDouble,
    JeuInconnu,
    RegleInconnue,
    SansDepart,
    DepartMalForme,
    CompteHorsPyramide,
    DepartVide,
    JoueurInconnu,
    ResultatInconnu,
    CoupMalForme,
    LigneHorsPlateau,
    TropDePions,
    CommentaireOuvert,
    PartieFinie,
    PasUnePosition,
};

struct TTexteFaute {
    TFaute Faute;
    // The language files' key; the first sixteen keep the names the files have always had.
    const char* Cle;
    const char* Francais; // UTF-8
    const char* Anglais;
};

// Every fault, in the enum's order. A text that holds %1 names the line itself.
extern const std::array<TTexteFaute, 18> TextesFautes;

// The row of a fault; the first row for a value with none.
const TTexteFaute& TexteDeFaute(TFaute faute);

struct TErreurNotation {
    TFaute Faute = TFaute::Aucune;
    int Ligne = 0; // the line of the record, from 1; 0 for a position code
    QString Mot;   // the word or the tag at fault, when there is one

    bool operator==(const TErreurNotation& autre) const {
        return Faute == autre.Faute && Ligne == autre.Ligne && Mot == autre.Mot;
    }
};

// A fault's message: its text (which names the line itself when it holds %1), else
// formatLigne with the line and the text (%1, %2) when there is a line; then formatMot with
// that and the word (%1, %2) when there is a word. The formats come from a language.
QString ComposerFaute(const QString& texte, const QString& formatLigne, const QString& formatMot,
                      const TErreurNotation& erreur);
// The fault in plain English, for logs and the command line: "line 4: unknown rule "x"".
QString DecrireErreur(const TErreurNotation& erreur);
