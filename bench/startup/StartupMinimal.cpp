// The reference: a minimal Qt Widgets program showing one empty window.
#include <QApplication>
#include <QWidget>

#include "ExposeProbe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ExposeProbe probe;
    app.installEventFilter(&probe);
    QWidget window;
    window.show();
    return app.exec();
}
