/*
 * Loads the German translations under a de_DE.UTF-8 locale and turns each catalogue entry whose
 * translation differs from its English source into a pattern. The test fails if any text shown by
 * the main window, a playlist's context menu, a message box, the playlist editor or the export
 * dialog matches one of those patterns. initTestCase must run first, because it fills m_english,
 * which englishIn reads; shownTexts gathers the texts to check. The export test also checks that
 * no two labels or buttons of the dialog share an access key.
 */
#include "exportdialog.h"
#include "mainwindowfixture.h"
#include "translations.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <clocale>

// Under a German locale no text the user sees is one of the English source texts that the
// catalogue translates: the main window, the editor, a playlist's context menu, a message box,
// the export dialog.
class tst_German final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindowEditorMenuAndMessage();
    void exportDialog();

private:
    // Every text a window and its actions show, tool tips and screen-reader names included.
    static QStringList shownTexts(const QWidget* window);
    QStringList englishIn(const QStringList& texts) const;

    // The English texts whose translation differs, as patterns in which %1 and %n stand for anything.
    QList<QRegularExpression> m_english;
};

void tst_German::initTestCase()
{
    // setlocale returns null when the locale is not installed; the test is then skipped rather
    // than failed.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        QSKIP("the de_DE.UTF-8 locale is not installed (scripts/deps.sh generates it)");
    QCOMPARE(QLocale::system().language(), QLocale::German);
    // Both catalogues must be loaded, in this order.
    QCOMPARE(InstallTranslations(), (QStringList{"duvorode", "qtbase"}));
    // Qt's own buttons speak German too.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));

    QFile catalogue(DUVORODE_GERMAN_TS);
    QVERIFY(catalogue.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&catalogue);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        // Only start elements matter; a source is kept until the translation or plural forms that
        // follow it in the same message.
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation" || xml.name() == u"numerusform") {
            // A translation marked unfinished fails the test unless its source is empty.
            const bool unfinished = xml.attributes().value("type") == u"unfinished";
            const QString translated = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            QVERIFY2(!unfinished || source.isEmpty(), qPrintable("untranslated: " + source));
            // Texts translated to themselves are left out, since they look the same in German and
            // so tell nothing.
            if (translated != source && !translated.isEmpty()) {
                QString pattern = QRegularExpression::escape(source);
                pattern.replace(QRegularExpression(R"(%(\d|n))"), ".*");
                // The pattern is anchored so it matches a whole shown text, not a word inside a
                // longer German one; dots also match newlines, so texts of several lines match.
                m_english << QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                                QRegularExpression::DotMatchesEverythingOption);
            }
        }
    }
    QVERIFY(!xml.hasError());
    // More than 100 patterns shows the catalogue was found and read, so an empty m_english cannot
    // make every later check pass.
    QVERIFY(m_english.size() > 100);
}

QStringList tst_German::shownTexts(const QWidget* window)
{
    QStringList texts{window->windowTitle()};
    QList<const QWidget*> widgets{window};
    for (const QWidget* child : window->findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* widget : widgets) {
        // Every widget gives its tool tip and its screen-reader name and description; labels,
        // buttons, line edits and group boxes add their own kind of text.
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            texts << edit->placeholderText();
        if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            texts << group->title();
        for (const QAction* action : widget->actions())
            texts << action->text() << action->toolTip();
    }
    // This also catches actions owned by the window but not added to any widget.
    for (const QAction* action : window->findChildren<QAction*>())
        texts << action->text() << action->toolTip();
    // Empty strings are dropped before matching.
    texts.removeAll(QString());
    return texts;
}

QStringList tst_German::englishIn(const QStringList& texts) const
{
    QStringList english;
    for (const QString& text : texts) {
        for (const QRegularExpression& source : m_english) {
            // A text that matches several patterns is listed once for each, which shows only in
            // the failure output.
            if (source.match(text).hasMatch())
                english << text;
        }
    }
    return english;
}

void tst_German::mainWindowEditorMenuAndMessage()
{
    MainWindowFixture f;
    // The fixture's music folder gets one track, and the lists folder gets a playlist naming it,
    // before the window is loaded.
    QVERIFY(WriteMp3(f.music + "/one.mp3", 4000));
    QVERIFY(QDir().mkpath(f.listsDir()));
    QFile list(f.listsDir() + "Rock.m3u");
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(QFile::encodeName(f.music + "/one.mp3\n"));
    list.close();
    frmVarev& window = f.load();

    // A message box: Save with an empty playlist.
    QTest::mouseClick(f.ui->cmdSave, Qt::LeftButton);
    QCOMPARE(f.messages.shown.size(), 1);
    QStringList texts = shownTexts(&window);
    texts << f.messages.shown.first().text << f.messages.shown.first().title;
    QCOMPARE(englishIn(texts), QStringList());

    f.ui->List1->SetSelected(0, true);
    QTest::mouseClick(f.ui->cmdAdd, Qt::LeftButton);
    // QTRY_COMPARE waits, because the playlist may fill only after the click returns.
    QTRY_COMPARE(f.ui->List2->ListCount(), 1);
    // The context menu, as it opens on the playlist.
    const QPoint at = f.ui->List2->visualRect(f.ui->List2->model()->index(0, 0)).center();
    // The event goes to the viewport at the centre of the first row, where a right click would
    // land, so the menu checked is the one shown for a track.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, f.ui->List2->viewport()->mapToGlobal(at));
    QApplication::sendEvent(f.ui->List2->viewport(), &event);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu->actions().size() >= 3);
    const QStringList menuTexts = shownTexts(menu);
    // The menu is hidden before the window is read again and before the editor opens.
    menu->hide();
    QCOMPARE(englishIn(menuTexts), QStringList());
    QCOMPARE(englishIn(shownTexts(&window)), QStringList());

    frmPlaylist* editor = f.edit(0);
    QVERIFY(editor != nullptr);
    // The editor is awaited until it is visible before its texts are read.
    QTRY_VERIFY(editor->isVisible());
    QCOMPARE(englishIn(shownTexts(editor)), QStringList());
}

void tst_German::exportDialog()
{
    ExportOptions last;
    last.copyTracks = false;
    // Relative lines cannot name every track, so the root is chosen, and its empty folder is reported.
    ExportDialog dialog(QDir::tempPath(), QString(), last, false);
    // The problem label must hold text, so its translation is among the texts checked.
    QVERIFY(!dialog.findChild<QLabel*>("lblProblem")->text().isEmpty());
    const QStringList texts = shownTexts(&dialog);
    QCOMPARE(englishIn(texts), QStringList());

    // A translation keeps every access key of the dialog its own.
    QStringList keys;
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            text = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            text = button->text();
        // QKeySequence::mnemonic gives the key marked with '&' in the text, or an empty sequence
        // when there is none.
        if (const QKeySequence key = QKeySequence::mnemonic(text); !key.isEmpty())
            keys << key.toString();
    }
    // At least ten access keys keep the check meaningful.
    QVERIFY(keys.size() >= 10);
    QStringList shared;
    for (const QString& key : keys) {
        // Each key used more than once is listed once; the test fails when any key is shared.
        if (keys.count(key) > 1 && !shared.contains(key))
            shared << key;
    }
    QCOMPARE(shared, QStringList());
}

QTEST_MAIN(tst_German)
#include "tst_german.moc"
