/*
 * Shows a titled placeholder window, which stays alive on the stack while the event loop runs, and
 * returns the loop's exit code.
 */
#include "shell/menu/Avvio.h"

#include <QApplication>
#include <QWidget>

namespace qv {

int RunProgram(QApplication& app) {
    QWidget placeholder;
    placeholder.setWindowTitle(QStringLiteral(" Quorvane 3.0"));
    placeholder.show();
    return app.exec();
}

}  // namespace qv
