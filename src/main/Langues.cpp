/*
 * Finds language files by the shape of their names, reads their titles, and turns file names and
 * menu item names into numbers. The functions keep no state and can be called in any order. Both
 * number readers share LireEntier but report failure differently: NumeroFichier raises an
 * exception, NumeroItem returns -1.
 */
#include "main/Langues.h"

#include "platform/io/Exceptions.h"
#include "platform/io/FileReader.h"

#include <QDir>
#include <algorithm>

namespace langues {

bool EstFichierLangue(const QString& nom) {
    return nom.size() == 5 && nom.endsWith(QLatin1String(".nlg"), Qt::CaseInsensitive);
}

QStringList ChercherFichiers(const QString& dossier) {
    QStringList noms;
    const QStringList entrees = QDir(dossier).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& nom : entrees)
        if (EstFichierLangue(nom))
            noms << nom;
    // Names equal but for case (possible here, not on Windows) keep a fixed order.
    std::sort(noms.begin(), noms.end(), [](const QString& a, const QString& b) {
        // Case is ignored first and only breaks ties: "a.nlg" and "A.nlg" compare equal, then the
        // exact comparison puts "A.nlg" first.
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return noms;
}

QString LireTitre(const QString& chemin) {
    using Status = platform::FileRead::Status;
    const platform::FileRead lu = platform::readFile(chemin, platform::MaxTextFile);
    switch (lu.status) {
    case Status::Ok:
        return platform::firstLine(lu.bytes, platform::MaxTitle);
    case Status::Missing:
        throw platform::EInOutError(QStringLiteral("File not found"));
    case Status::TooLarge:
        platform::throwReadError(lu, chemin);
    default:
        // A directory cannot be read as text; a pipe or a device could block or never end.
        throw platform::EInOutError(QStringLiteral("Access denied"));
    }
}

QString NomSimple(const QString& chemin) {
    // lastIndexOf gives -1 when a separator is absent, so a bare name is returned whole. In
    // "a/b\1.nlg" the later separator, at 3, wins and leaves "1.nlg".
    const qsizetype separateur =
        std::max(chemin.lastIndexOf(QLatin1Char('/')), chemin.lastIndexOf(QLatin1Char('\\')));
    return chemin.mid(separateur + 1);
}

namespace {
// A whole decimal number with an optional sign that fits an int.
bool LireEntier(const QString& texte, int& valeur) {
    QStringView reste(texte);
    bool negatif = false;
    if (reste.startsWith(QLatin1Char('-')) || reste.startsWith(QLatin1Char('+'))) {
        negatif = reste.front() == QLatin1Char('-');
        reste = reste.mid(1);
    }
    if (reste.isEmpty())
        return false;
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not.
    const qint64 limite = negatif ? qint64(1) << 31 : (qint64(1) << 31) - 1;
    qint64 n = 0;
    for (const QChar c : reste) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        n = n * 10 + (c.unicode() - '0');
        // Tested after each digit, so n stays far below what a qint64 holds, however long the
        // text. valeur is written only on success.
        if (n > limite)
            return false;
    }
    valeur = int(negatif ? -n : n);
    return true;
}
} // namespace

int NumeroFichier(const QString& nom) {
    const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
    // Only the last extension is dropped: "12.nlg" gives 12, while "1.2.nlg" leaves "1.2", which
    // raises.
    const QString base = point >= 0 ? nom.left(point) : nom;
    int numero = 0;
    if (!LireEntier(base, numero))
        throw platform::EConvertError(
            QStringLiteral("'%1' is not a valid integer value").arg(base));
    return numero;
}

int NumeroItem(const QString& nomObjet) {
    static const QLatin1String prefixe("M_NLG");
    if (!nomObjet.startsWith(prefixe))
        return -1;
    const QString chiffres = nomObjet.mid(prefixe.size());
    int numero = -1;
    // Signs are refused although LireEntier takes them, so a result of -1 can only mean that there
    // is no number.
    if (chiffres.isEmpty() || chiffres.front() == QLatin1Char('+') ||
        chiffres.front() == QLatin1Char('-') || !LireEntier(chiffres, numero))
        return -1;
    return numero;
}

} // namespace langues
