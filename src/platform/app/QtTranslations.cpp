#include "platform/app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace platform {

bool useQtTranslations(const QString& code) {
    // One translator for the life of the application, replaced at each language.
    static QTranslator* traducteur = nullptr;
    if (traducteur) {
        QCoreApplication::removeTranslator(traducteur);
        delete traducteur;
        traducteur = nullptr;
    }
    // A code is a bare language name: nothing that could reach another folder or file.
    for (const QChar c : code)
        if (c < QLatin1Char('a') || c > QLatin1Char('z'))
            return false;
    if (code.isEmpty())
        return false;
    auto charge = std::make_unique<QTranslator>();
    if (!charge->load(QStringLiteral("qtbase_") + code,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    traducteur = charge.release();
    QCoreApplication::installTranslator(traducteur);
    return true;
}

} // namespace platform
