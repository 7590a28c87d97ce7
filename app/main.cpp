#include "frmvarev.h"

#include <QApplication>
#include <QFont>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Duvorode"));
    QApplication::setApplicationVersion(QStringLiteral(DUVORODE_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/duvorode.svg")));
    // The windows are laid out for an 8-point interface font.
    QFont font = QApplication::font();
    font.setPointSizeF(8.25);
    QApplication::setFont(font);

    frmVarev window;
    window.Form_Load();
    return QApplication::exec();
}
