#include "label_templates.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace labelTemplates {

namespace {

QString databaseFolder()
{
    const QString chosen = qEnvironmentVariable("KOLTSEMER_LABEL_TEMPLATES");
    return chosen.isEmpty() ? QStringLiteral("/usr/share/libglabels-3.0/templates") : chosen;
}

std::string folded(std::string_view name)
{
    std::string result;
    for (const char c : name) {
        if (c == ' ' || c == '\t') {
            if (!result.empty() && result.back() != ' ') {
                result += ' ';
            }
        } else {
            result += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    if (!result.empty() && result.back() == ' ') {
        result.pop_back();
    }
    return result;
}

std::optional<int> lengthOf(const QXmlStreamAttributes &attributes, const char *name)
{
    return resistor::templateLength(attributes.value(QLatin1String(name)).toString().toStdString());
}

std::optional<int> countOf(const QXmlStreamAttributes &attributes, const char *name)
{
    bool ok = false;
    const int count = attributes.value(QLatin1String(name)).toInt(&ok);
    return ok && count >= 1 && count <= 100 ? std::optional<int>(count) : std::nullopt;
}

using PaperSizes = QHash<QString, resistor::Measure>;

// One template being read: its sheet, and whether it is one rectangular grid.
struct TemplateReading
{
    std::string name;
    std::optional<resistor::Measure> page;
    int rectangles = 0;
    int otherShapes = 0;
    int layouts = 0;
    std::optional<resistor::Measure> label;
    std::optional<resistor::SheetGeometry> grid;
};

void readRectangle(const QXmlStreamAttributes &attributes, TemplateReading &reading)
{
    ++reading.rectangles;
    const auto width = lengthOf(attributes, "width");
    const auto height = lengthOf(attributes, "height");
    if (width && height) {
        reading.label = resistor::Measure { *width, *height };
    }
}

void readLayout(const QXmlStreamAttributes &attributes, TemplateReading &reading)
{
    ++reading.layouts;
    const auto columns = countOf(attributes, "nx");
    const auto rows = countOf(attributes, "ny");
    const auto x0 = lengthOf(attributes, "x0");
    const auto y0 = lengthOf(attributes, "y0");
    const auto dx = lengthOf(attributes, "dx");
    const auto dy = lengthOf(attributes, "dy");
    if (!columns || !rows || !x0 || !y0 || !dx || !dy) {
        return;
    }
    resistor::SheetGeometry sheet;
    sheet.columns = *columns;
    sheet.rows = *rows;
    sheet.margins = { *x0, *y0 };
    sheet.pitch = { *dx, *dy };
    reading.grid = sheet;
}

// The sheet, when the template is one grid of rectangles on a known paper that holds it.
std::optional<resistor::SheetGeometry> sheetOf(const TemplateReading &reading)
{
    if (reading.rectangles != 1 || reading.otherShapes != 0 || reading.layouts != 1 || !reading.page
        || !reading.label || !reading.grid) {
        return std::nullopt;
    }
    resistor::SheetGeometry sheet = *reading.grid;
    sheet.page = *reading.page;
    sheet.label = *reading.label;
    // A grid of one column or row holds no pitch across it: the label's own.
    sheet.pitch.x = sheet.columns == 1 ? sheet.label.x : sheet.pitch.x;
    sheet.pitch.y = sheet.rows == 1 ? sheet.label.y : sheet.pitch.y;
    if (resistor::checkSheet(sheet, ".")) {
        return std::nullopt;
    }
    return sheet;
}

std::optional<resistor::Measure> pageOf(
    const QXmlStreamAttributes &attributes, const PaperSizes &papers)
{
    const QString size = attributes.value(QLatin1String("size")).toString();
    if (size != QLatin1String("Other")) {
        const auto found = papers.constFind(size);
        return found == papers.constEnd() ? std::nullopt : std::optional(*found);
    }
    const auto width = lengthOf(attributes, "width");
    const auto height = lengthOf(attributes, "height");
    if (!width || !height) {
        return std::nullopt;
    }
    return resistor::Measure { *width, *height };
}

QString brandAndPart(const QXmlStreamAttributes &attributes, QStringView part)
{
    return attributes.value(QLatin1String("brand")).toString() + QLatin1Char(' ') + part.toString();
}

struct Equivalent
{
    std::string name;
    std::string sameAs;
};

// The templates of one file; equivalents are resolved once every file is read.
void readTemplates(QXmlStreamReader &xml, const PaperSizes &papers, TemplateDatabase &database,
    std::vector<Equivalent> &equivalents)
{
    std::optional<TemplateReading> reading;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView element = xml.name();
        if (xml.isEndElement() && element == QLatin1String("Template") && reading) {
            if (const auto sheet = sheetOf(*reading)) {
                database.templates.push_back({ reading->name, *sheet });
            }
            reading.reset();
        }
        if (!xml.isStartElement()) {
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        if (element == QLatin1String("Template")) {
            const QString name = brandAndPart(attributes, attributes.value(QLatin1String("part")));
            if (attributes.hasAttribute(QLatin1String("equiv"))) {
                equivalents.push_back({ name.toStdString(),
                    brandAndPart(attributes, attributes.value(QLatin1String("equiv")))
                        .toStdString() });
                continue;
            }
            reading = TemplateReading { name.toStdString(), pageOf(attributes, papers), 0, 0, 0,
                std::nullopt, std::nullopt };
        } else if (reading && element == QLatin1String("Label-rectangle")) {
            readRectangle(attributes, *reading);
        } else if (reading && element.startsWith(QLatin1String("Label-"))) {
            ++reading->otherShapes;
        } else if (reading && element == QLatin1String("Layout")) {
            readLayout(attributes, *reading);
        }
    }
}

PaperSizes readPaperSizes(QXmlStreamReader &xml)
{
    PaperSizes papers;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("Paper-size")) {
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        const auto width = lengthOf(attributes, "width");
        const auto height = lengthOf(attributes, "height");
        if (width && height) {
            papers.insert(attributes.value(QLatin1String("id")).toString(), { *width, *height });
        }
    }
    return papers;
}

std::string problemOf(const QString &fileName, const QXmlStreamReader &xml)
{
    return fileName.toStdString() + " (строка " + std::to_string(xml.lineNumber()) + ": "
        + xml.errorString().toStdString() + ")";
}

} // namespace

TemplateDatabase readTemplateDatabase()
{
    TemplateDatabase database;
    const QDir folder(databaseFolder());
    QFile paperFile(folder.filePath(QStringLiteral("paper-sizes.xml")));
    if (!paperFile.open(QIODevice::ReadOnly)) {
        database.note = "шаблонов этикеток нет: не открыть " + paperFile.fileName().toStdString()
            + " (пакет glabels-data)";
        return database;
    }
    std::vector<std::string> broken;
    QXmlStreamReader paperXml(&paperFile);
    const PaperSizes papers = readPaperSizes(paperXml);
    if (paperXml.hasError()) {
        broken.push_back(problemOf(paperFile.fileName(), paperXml));
    }
    std::vector<Equivalent> equivalents;
    const QStringList files = folder.entryList(
        { QStringLiteral("*-templates.xml") }, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString &fileName : files) {
        QFile file(folder.filePath(fileName));
        if (!file.open(QIODevice::ReadOnly)) {
            broken.push_back(
                fileName.toStdString() + " (" + file.errorString().toStdString() + ")");
            continue;
        }
        QXmlStreamReader xml(&file);
        readTemplates(xml, papers, database, equivalents);
        if (xml.hasError()) {
            broken.push_back(problemOf(fileName, xml));
        }
    }
    std::unordered_map<std::string, std::size_t> byName;
    for (std::size_t i = 0; i < database.templates.size(); ++i) {
        byName.emplace(folded(database.templates[i].name), i);
    }
    for (const Equivalent &equivalent : equivalents) {
        const auto same = byName.find(folded(equivalent.sameAs));
        if (same != byName.end()) {
            const resistor::SheetGeometry geometry = database.templates[same->second].geometry;
            database.templates.push_back({ equivalent.name, geometry });
        }
    }
    for (const std::string &problem : broken) {
        database.note
            += (database.note.empty() ? "не прочитаны шаблоны этикеток: " : "; ") + problem;
    }
    return database;
}

const LabelTemplate *templateNamed(const TemplateDatabase &database, std::string_view name)
{
    const std::string wanted = folded(name);
    const auto found = std::find_if(database.templates.begin(), database.templates.end(),
        [&](const LabelTemplate &candidate) { return folded(candidate.name) == wanted; });
    return found == database.templates.end() ? nullptr : &*found;
}

} // namespace labelTemplates
