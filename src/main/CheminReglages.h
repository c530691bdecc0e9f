// Where the settings file lives: beside the program when the program's folder can be
// written (a portable folder), else in the user's configuration folder, so that an
// installed program still remembers its settings.
#pragma once

#include <QString>

namespace reglages {

// The settings file beside the program: its path with the extension replaced by ".ini".
QString CheminPresDuProgramme(const QString& programme);

// The choice alone, from what it depends on: the program's full path, whether its folder
// can be written, the value of $XDG_CONFIG_HOME (used only when it is an absolute path)
// and the user's home folder.
QString Chemin(const QString& programme, bool dossierInscriptible, const QString& configXdg,
               const QString& maison);

// The settings file of this program for this user. When the configuration folder is the
// one chosen, it is created if need be, for the user alone (a failure shows when the file
// is written).
QString Chemin(const QString& programme);

// The progress record, chosen as the settings are: beside the program when its folder can
// be written, else in the user's data folder ($XDG_DATA_HOME when an absolute path, else
// ~/.local/share), in a folder "pionnade".
QString CheminProgres(const QString& programme, bool dossierInscriptible, const QString& donneesXdg,
                      const QString& maison);
// The progress record of this program for this user; the data folder is created if need be,
// for the user alone.
QString CheminProgres(const QString& programme);
// The progress record of the program that runs.
QString CheminProgresDuJeu();

} // namespace reglages
