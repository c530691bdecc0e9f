// The program's settings: its file, and the on/off choices kept under [Config].
#pragma once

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

} // namespace reglages
