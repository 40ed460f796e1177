#include "sentence_html.h"

#include "link_stops.h"

#include <algorithm>

QString sentenceText(const resistor::Sentence &sentence)
{
    const bool plain
        = std::none_of(sentence.begin(), sentence.end(), [](const resistor::SentencePart &part) {
              return part.link || part.text.find('\n') != std::string::npos;
          });
    QString text;
    for (const resistor::SentencePart &part : sentence) {
        const QString words = QString::fromStdString(part.text);
        if (plain) {
            text += words;
        } else if (part.link) {
            text += valueLinkHtml(*part.link, words);
        } else {
            text += words.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        }
    }
    return text;
}

QString valueLinkHtml(const resistor::ValueLink &link, const QString &text)
{
    return linkHtml(QString::fromStdString(resistor::linkText(link)), text);
}
