// The words of the rules, in section [Regle] of a language file: each rule's name (in the
// caption and the board's description), the sentence that says how to move in it, and the
// rule dialog's messages. The names and sentences are built here from the rule, with no
// widget, so that a table can test them.
#pragma once

#include "game/Regle.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace platform {
class IniFile;
}

struct TTextesRegle {
    // The families, as the dialog lists them.
    QString FamilleNim;
    QString FamilleSoustraction;
    QString FamilleOctal;
    QString FamilleMoore;
    // The named octal games, and the item of any other code.
    QString Kayles;
    QString Dawson;
    QString DawsonEchecs;
    QString Autre;
    // The names: %1 the set, the code or k; NomMisere's %1 the name under the normal rule;
    // TitreVariante's %1 the name and %2 the text it heads.
    QString NomSoustraction;
    QString NomOctal;
    QString NomMoore;
    QString NomMisere;
    QString TitreVariante;
    // How to move: %1 the set, the code or k.
    QString CoupNim;
    QString CoupSoustraction;
    QString CoupKayles;
    QString CoupDawson;
    QString CoupDawsonEchecs;
    QString CoupOctal;
    QString CoupMoore;
    QString FinNormale;
    QString FinMisere;
    // When the rule chosen applies.
    QString NouvellePartie;
    QString MemePartie;
    QString Enigmes;
    // A parameter refused: %1 and %2 its bounds.
    QString FauteEnsemble;
    QString FauteCode;
    QString FauteK;
    // %1 the number of rows.
    QString MisereNonOfferte;

    // The built-in texts.
    TTextesRegle();
    // The texts of section [Regle]; a key left out keeps its built-in text.
    void Lire(const platform::IniFile& langue);
};

// A subtraction set as the player reads it: "1, 3, 4".
QString TexteEnsemble(const std::vector<int>& ensemble);
// An octal code as the literature writes it: "0.137".
QString TexteCode(const std::vector<std::uint8_t>& chiffres);

// The rule's name: the family and its parameter ("Kayles", "Soustraction {1, 3, 4}"), under
// the misère rule in NomMisere; Nim's is its family's.
QString NomRegle(const TRegle& regle, const TTextesRegle& textes);
// How to move in the rule and who wins: two sentences.
QString PhraseRegle(const TRegle& regle, const TTextesRegle& textes);
// texte headed by the name of a rule other than Nim in TitreVariante ("Kayles - Pionnade
// [...]"); texte alone for Nim, whose misère rule the window's own text names, and when the
// format has no place for both.
QString AvecNomRegle(const TRegle& regle, const QString& texte, const TTextesRegle& textes);
