// The words that name a rule in position codes, records and on the command line: a variant
// word (none for Nim, which reads "nim" too; sub:1,3,4; octal:0.77; the presets kayles,
// dawson, dawson-chess; moore:2), then normal or misere. Parameters come from files and
// settings: every bound is checked and a refusal says why.
#pragma once

#include "game/Regle.h"

#include <QString>
#include <QStringView>
#include <optional>

// The longest text of a rule's words that is read.
constexpr int MotsRegleMax = 200;

// The variant word of a rule ("" for Nim) and all its words ("kayles misere", "normal").
QString MotVariante(const TRegle& regle);
QString MotsRegle(const TRegle& regle);
// True when mot is read as a variant word rather than as a count or an ending.
bool EstMotVariante(QStringView mot);
// One variant word, the rule normal; the reason in English otherwise.
std::optional<TRegle> LireVariante(QStringView mot, QString* erreur = nullptr);
// A variant word, an ending, or both in that order ("kayles misere", "misere", "sub:1,2").
std::optional<TRegle> LireMotsRegle(QStringView texte, QString* erreur = nullptr);
