#pragma once
// The year menu of the yearly registers and of the monthly charts: the main
// menu shows it in place of itself; the user types a year of four digits and
// presses the open button. One window, configured by each menu: its texts,
// its boxes (a year box, or a box that opens without a year), what each open
// button does, and where the menu goes when it closes.
//
//   YearMenuConfig c;
//   c.objectName = "frmMenuChiamate"; c.caption = ...; c.info = ...; c.help = &topic;
//   c.boxes = {{.headingName = "intAnnoChiamate", .heading = "Registro chiamate:",
//               .yearCaptionName = "titAnnoPreventivi", .yearFieldName = "txtAnnoPreventivi",
//               .openName = "btnApriPreventivi",
//               .open = [](YearMenuWindow&, const QString& year) { ... },  // the trimmed year
//               .marker = "chiamate", .showOnClose = [] { ... }}};
//
// A box with a marker closes the menu once it has opened; closing then shows
// the window of that marker. Until then the marker is "avvio", and closing
// shows the main menu. A box without a marker (the charts) opens its window
// over the menu, which stays.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "common/platform/HelpTopic.h"
#include "common/ui/window/Artwork.h"
#include "common/ui/window/ModuleWindows.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class YearMenuWindow;

struct YearMenuBox {
    QString headingName;      // "intAnnoChiamate"
    QString heading;          // "Registro chiamate:"
    QString yearCaptionName;  // "titAnnoPreventivi"; empty: the box opens without a year
    QString yearFieldName;    // "txtAnnoPreventivi"
    QString openName;         // "btnApriPreventivi"
    QString openCaption = QStringLiteral("Apri");
    // What the open button opens, as a screen reader describes it: two boxes'
    // buttons may share a caption.
    QString openDescription = {};
    // Runs once the year is four digits, with the year trimmed (a box without
    // a year: with the empty text).
    std::function<void(YearMenuWindow& menu, const QString& year)> open;
    // The menu's marker after the open, which then closes the menu; empty:
    // the menu stays.
    QString marker = {};
    // What closing the menu shows while the marker is this box's.
    std::function<void()> showOnClose = {};
};

struct YearMenuConfig {
    QString objectName;  // "frmMenuChiamate"
    QString caption;
    QString infoName = QStringLiteral("lblInfo");
    QString info;
    // The menu's picture: a glyph and its caption, under this name.
    QString pictureName;
    art::Glyph glyph = art::Glyph::Calendar;
    QString pictureCaption;
    std::vector<YearMenuBox> boxes;
    const HelpTopic* help = nullptr;
    // Hidden labels of the menu's own ("lblFile").
    QStringList hiddenLabels = {};
};

inline const QString kYearMenuHelpHint = QStringLiteral("Visualizza la pagina della guida sensibile al contesto.");
inline const QString kYearMenuExitHint = QStringLiteral("Esci da questo ambiente di lavoro.");

class YearMenuWindow : public QWidget {
    Q_OBJECT
public:
    explicit YearMenuWindow(YearMenuConfig config, QWidget* parent = nullptr);
    ~YearMenuWindow() override;

    // The main menu's call before it shows the menu: every year field gets
    // the current year, the marker becomes "avvio", the focus goes to the
    // first year field.
    void openedFromMenu();
    // Under the main menu's tile; the tile runs openedFromMenu.
    void registerUnder(ModuleTile tile);

    // The open button of box i: the year must be four digits (the
    // four-digit warning otherwise, the focus back to the year).
    void openBox(int box);
    void imgGuidaClick();
    void imgEsciClick();

    QLineEdit* yearField(int box = 0) const;
    QPushButton* openButton(int box = 0) const;
    QLabel* lblMemory() const { return lblMemory_; }
    // One of the configured hidden labels; an unknown name stops the program.
    QLabel* hiddenLabel(const QString& name) const;
    const YearMenuConfig& config() const { return config_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildBox(int index, QWidget* parent);

    YearMenuConfig config_;
    std::vector<QLineEdit*> years_;
    std::vector<QPushButton*> opens_;
    std::vector<QLabel*> hidden_;
    QLabel* lblMemory_ = nullptr;
    QAbstractButton* imgGuida_ = nullptr;
    QAbstractButton* imgEsci_ = nullptr;
    bool registered_ = false;
    ModuleTile tile_{};
};

}  // namespace qv
