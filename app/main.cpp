#include "frmvarev.h"
#include "windowsetup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Duvorode"));
    QApplication::setApplicationVersion(QStringLiteral(DUVORODE_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/duvorode.svg")));
    SetInterfaceFont();

    frmVarev window;
    window.Form_Load();
    return QApplication::exec();
}
