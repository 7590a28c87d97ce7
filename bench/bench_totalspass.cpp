// The folder totals pass of the real main window, offscreen, against a bare loop of refresh
// over the same files, measured in one run; plus how often the window got to handle an
// event while the pass ran.
#include "clsMP3time.h"
#include "frmvarev.h"
#include "getspec.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kFiles = 10000;
constexpr int kRounds = 3;

class BenchDocuments final : public SpecialFolders {
public:
    explicit BenchDocuments(QString path) : m_path(std::move(path)) {}
    QString GetSpecialFolder(int, QWidget*) override { return m_path; }

private:
    QString m_path;
};

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir root;
    const QString music = root.filePath("music");
    QDir().mkpath(music);
    BenchDocuments documents(root.filePath("docs"));
    QDir().mkpath(root.filePath("docs"));
    SpecialFolders::install(&documents);

    std::vector<std::string> paths;
    const QByteArray header = QByteArray::fromHex("FFFB9064") + QByteArray(4092, '\0');
    for (int i = 0; i < kFiles; ++i) {
        const QString path = QString("%1/track%2.mp3").arg(music).arg(i, 5, 10, QChar('0'));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(header) != header.size() || !file.resize(3000000 + i)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        paths.push_back(path.toStdString());
    }

    auto bareLoop = [&] {
        clsMP3time analyser;
        double seconds = 0;
        for (const std::string& path : paths) {
            analyser.FileName(path);
            analyser.refresh();
            seconds += analyser.seconds();
        }
        return seconds;
    };
    bareLoop();   // warm the cache

    QDir::setCurrent(music);
    frmVarev window;
    window.Form_Load();

    double bestBare = 1e300;
    double bestPass = 1e300;
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        volatile double sink = bareLoop();
        (void)sink;
        bestBare = std::min(bestBare, clock.nsecsElapsed() / 1e9);

        clock.restart();
        window.findChild<QPushButton*>("cmdAddTimes")->click();
        bestPass = std::min(bestPass, clock.nsecsElapsed() / 1e9);
    }
    // A separate pass, so the counting timer does not weigh on the timed ones.
    ticker.start();
    window.findChild<QPushButton*>("cmdAddTimes")->click();
    ticker.stop();
    const int ticksOfBestPass = ticks;

    std::printf("files: %d (warm cache), best of %d rounds\n", kFiles, kRounds);
    std::printf("bare refresh loop:   %8.1f ms  (%.0f files/s)\n", bestBare * 1e3, kFiles / bestBare);
    std::printf("window totals pass:  %8.1f ms  (%.0f files/s)\n", bestPass * 1e3, kFiles / bestPass);
    std::printf("pass / bare loop:    %8.2f  (aim: at most 2.0)\n", bestPass / bestBare);
    std::printf("zero-time timer events handled during a pass: %d, %.2f per file\n", ticksOfBestPass,
                double(ticksOfBestPass) / kFiles);
    SpecialFolders::install(nullptr);
    return 0;
}
