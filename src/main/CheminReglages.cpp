/*
 * Chooses the paths of the settings and of the progress record, and prepares the user's folder
 * when the program's own cannot be written. The overloads with several parameters only compute a
 * path from their arguments, so they can be tried without touching the disk. The one-argument
 * overloads gather the folder's access, the environment and the home folder, then call them.
 */
#include "main/CheminReglages.h"

#include "platform/app/Application.h"
#include "platform/io/Paths.h"
#include "platform/io/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace reglages {

QString CheminPresDuProgramme(const QString& programme) {
    return platform::replaceExtension(programme, QStringLiteral(".ini"));
}

// With the folder not writable and the home "/home/u", an unset or relative configXdg gives
// "/home/u/.config/pionnade/pionnade.ini"; "/cfg/" gives "/cfg/pionnade/pionnade.ini", cleanPath
// removing the doubled slash.
QString Chemin(const QString& programme, bool dossierInscriptible, const QString& configXdg,
               const QString& maison) {
    if (dossierInscriptible)
        return CheminPresDuProgramme(programme);
    const QString config =
        QDir::isAbsolutePath(configXdg) ? configXdg : maison + QStringLiteral("/.config");
    return QDir::cleanPath(config + QStringLiteral("/pionnade/pionnade.ini"));
}

namespace {

bool DossierInscriptible(const QString& programme) {
    const QString dossier = QFileInfo(programme).absolutePath();
    // access() asks the system itself: it knows read-only mounts and the user's rights.
    return ::access(QFile::encodeName(dossier).constData(), W_OK) == 0;
}

} // namespace

QString Chemin(const QString& programme) {
    const bool inscriptible = DossierInscriptible(programme);
    const QString chemin =
        Chemin(programme, inscriptible, qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath());
    // Only the file's parent folder is made, not the file; beside the program the folder already
    // exists.
    if (!inscriptible)
        platform::makePrivateFolder(QFileInfo(chemin).absolutePath());
    return chemin;
}

QString CheminProgres(const QString& programme, bool dossierInscriptible, const QString& donneesXdg,
                      const QString& maison) {
    if (dossierInscriptible) {
        // The suffix takes the extension's place, so the record bears the program's name yet stays
        // apart from the ".ini" file.
        return platform::replaceExtension(programme, QStringLiteral("-progres.txt"));
    }
    const QString donnees =
        QDir::isAbsolutePath(donneesXdg) ? donneesXdg : maison + QStringLiteral("/.local/share");
    return QDir::cleanPath(donnees + QStringLiteral("/pionnade/progres.txt"));
}

QString CheminProgres(const QString& programme) {
    const bool inscriptible = DossierInscriptible(programme);
    const QString chemin = CheminProgres(programme, inscriptible,
                                         qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath());
    if (!inscriptible)
        platform::makePrivateFolder(QFileInfo(chemin).absolutePath());
    return chemin;
}

QString CheminProgresDuJeu() {
    return CheminProgres(platform::Application::exeName());
}

} // namespace reglages
