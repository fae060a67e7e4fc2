// Start-up of the program up to the login window, as main.cpp runs it.
#include <QApplication>

#include "ExposeProbe.h"
#include "app/Avvio.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ExposeProbe probe;
    app.installEventFilter(&probe);
    return qv::RunProgram(app);
}
