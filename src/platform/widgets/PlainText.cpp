#include "platform/widgets/PlainText.h"

#include <QLabel>
#include <QTextDocument>

namespace platform {

QString plainToolTip(const QString& text) {
    if (!Qt::mightBeRichText(text))
        return text;
    // "pre" keeps the blanks and line breaks that plain text would show.
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

void makePlain(QLabel& label) {
    label.setTextFormat(Qt::PlainText);
}

} // namespace platform
