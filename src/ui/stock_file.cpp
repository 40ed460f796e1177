#include "stock_file.h"

#include "stock_text.h"
#include "utf8_text.h"

#include <QFile>

namespace {

StockFile problem(std::string text)
{
    return { {}, std::move(text) };
}

} // namespace

StockFile readStockFile(const QString &path, const std::string &decimalMark)
{
    if (path.isEmpty()) {
        return problem("нужно имя файла запаса");
    }
    const std::string name = "«" + resistor::visibleText(path.toStdString()) + "»";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return problem("файл " + name + " не открыть: " + file.errorString().toStdString());
    }
    // One byte past the limit tells a file too large without holding more of it.
    const QByteArray content = file.read(qint64 { resistor::largestStockText } + 1);
    if (std::size_t(content.size()) > resistor::largestStockText) {
        return problem("файл " + name + " " + resistor::stockTooLargeProblem());
    }
    if (file.error() != QFileDevice::NoError) {
        return problem("файл " + name + " не прочитать: " + file.errorString().toStdString());
    }
    resistor::StockText read = resistor::readStockText(
        std::string_view(content.constData(), std::size_t(content.size())), decimalMark);
    if (!read.ok()) {
        return problem(resistor::stockFileProblem(name, read));
    }
    return { std::move(read.items), {} };
}
