// Building the designed windows must not load the application's font: no designed window shows
// it, and loading it, with its fallback list, is a large part of the time before the main window
// can show. Looked up in Qt's font cache, which only private API can read.

#include "fonts.h"
#include "main_window.h"

#include <QApplication>
#include <QFont>
#include <QTest>
#include <QtGui/private/qfont_p.h>

class TestApplicationFont : public QObject
{
    Q_OBJECT

private slots:
    void designedWindowsLeaveItUnloaded();
};

namespace {

bool fontLoaded(const QFont &font)
{
    const QStringList families = font.families();
    const auto &cache = QFontCache::instance()->engineDataCache;
    for (auto entry = cache.cbegin(); entry != cache.cend(); ++entry) {
        if (entry.key().families == families) {
            return true;
        }
    }
    return false;
}

} // namespace

void TestApplicationFont::designedWindowsLeaveItUnloaded()
{
#if !KOLTSEMER_SWAPS_APPLICATION_FONT
    QSKIP("This Qt version sets the designs up in the application's font");
#endif
    const QFont application = QGuiApplication::font();
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!fontLoaded(application));
    QVERIFY(fontLoaded(window.font()));
}

QTEST_MAIN(TestApplicationFont)
#include "tst_application_font.moc"
