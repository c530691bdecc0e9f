// The files behind the language menu: the scan of the program's directory for language
// files, their titles and the reading of a remembered choice. Nothing here knows the main window.
#pragma once

#include <QString>
#include <QStringList>

namespace langues {

// True for the name of a language file: one character, then ".nlg" in any case.
bool EstFichierLangue(const QString& nom);

// The bare names of the language files in the directory (hidden files, directories and
// links included), sorted without regard to case.
QStringList ChercherFichiers(const QString& dossier);

// The first line of the file, read as Windows-1252 text, without its line end and cut to
// MaxTitle characters. Raises EInOutError "File not found" when nothing is there, "Access
// denied" when it cannot be opened or read as a file (a directory, a pipe), "File too
// large: <path>" beyond MaxTextFile bytes.
QString LireTitre(const QString& chemin);

// The name without any directory part, '/' and '\' both counting as separators, so that
// a remembered name can only ever point into the program's directory.
QString NomSimple(const QString& chemin);

// The number a language file is named after: the name without its extension, read as a
// decimal integer. Raises EConvertError "'<text>' is not a valid integer value".
int NumeroFichier(const QString& nom);

// The number after "M_NLG" in the object name of a language item, or -1.
int NumeroItem(const QString& nomObjet);

} // namespace langues
