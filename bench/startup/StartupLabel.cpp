// A reference with text: one window holding one label, so the font system
// starts as it does for any window that shows text.
#include <QApplication>
#include <QLabel>

#include "ExposeProbe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ExposeProbe probe;
    app.installEventFilter(&probe);
    QLabel window(QStringLiteral("Immettere la password e premere OK."));
    window.show();
    return app.exec();
}
