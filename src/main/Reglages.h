// The program's settings: its file, and the choices kept under [Config]: on/off ones and
// the rule of the game.
#pragma once

#include "game/Regle.h"
#include "platform/io/IniFile.h"

#include <QString>

namespace reglages {

// The section of every setting.
extern const QString Config;

// The settings file of this program for this user (see CheminReglages.h).
platform::IniFile Fichier();

// An on/off choice: "1" is on, "0" off; anything else gives the default (off unless said):
// a missing key, a hand-edited value or a file that cannot be read. Such a file is
// reported once, when the remembered language is read from it: reading a choice must not
// stop the window's creation.
bool LireOption(const QString& cle, bool parDefaut = false);
// Raises as the file's writeString does.
void EcrireOption(const QString& cle, bool active);

// The rule of the game: its words under Regle ("kayles misere"), its ending also under
// Misere ("1" or "0"), which is all that older settings hold. Words that are missing, empty
// or refused (hand-edited, too long) give Nim with the ending under Misere.
TRegle RegleDesReglages(const QString& mots, const QString& misere);
// From the settings file, read once; a file that cannot be read gives normal Nim.
TRegle LireRegle();
// Raises as the file's writeString does.
void EcrireRegle(const TRegle& regle);

} // namespace reglages
