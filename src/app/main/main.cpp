// Quorvane: the program's entry point.
#include <QApplication>

#include "app/Avvio.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return qv::RunProgram(app);
}
