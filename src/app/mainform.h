#pragma once
// The main window: MDI frame with the menus, the help-message bar on top and the status strip below.

#include <QMainWindow>
#include <QStringList>
#include <array>

class QAction;
class QFrame;
class QLabel;
class QMdiArea;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;

class MainForm : public QMainWindow {
    Q_OBJECT
public:
    MainForm();
    ~MainForm() override;

    // The start-up sequence up to showing the window. False when a required file is missing
    // (its message has been shown); the program then ends.
    bool startUp();
    // Shows the window (maximised) and opens the file named on the command line, if any.
    void showAndOpen(const QStringList& args);

    // The action with the given object name ("mnuSpeichern", ...), or nullptr.
    QAction* action(const QString& name) const;
    QMenu* menu(const QString& name) const;  // "mnuDatei", "mnuBearbeiten", ..., "Kontext", "Bearbeiten2"

    void setSongCommandsEnabled(bool on);
    void updateEditMenu();
    // "Rückgängig" and "Wiederholen" with the names of the current song's steps.
    void updateHistoryMenu();
    void updateTrackMenu();
    void updateViewMenu();
    void refreshRecentMenu();

    // Help bar (sizes in twips).
    void showHelpBar(const QString& text, bool resize);
    void fitHelpLabel();
    int helpLabelHeightTwips() const { return helpLabelTw_; }
    int helpBarHeightTwips() const { return helpLabelTw_ + 40; }
    void setHelpMessagesChecked(bool on);
    // A short note at the right of the status strip (something done or refused on the side); it fades
    // after a while.
    void showStatusNote(const QString& text);

    // Program end: asks about changed songs, then writes the settings. False when cancelled.
    bool prepareQuit();
    // Skips the changed-song questions and settings writing (start-up measurement).
    bool quietExit = false;

    QMdiArea* mdiArea = nullptr;
    QWidget* HelpPic = nullptr;
    QLabel* HelpLbl = nullptr;
    QPushButton* HelpCb = nullptr;
    QFrame* Shape1 = nullptr;
    QWidget* ProgressPic = nullptr;
    QLabel* Status = nullptr;
    QProgressBar* Progress = nullptr;
    QLabel* StatusNote = nullptr;
    QTimer* Timer1 = nullptr;
    std::array<QAction*, 4> File1{};

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildMenus();
    void buildStrips();
    void editCommand(int which);  // 0 cut, 1 copy, 2 paste, 3 select all
    void openWindow(const QString& windowName, const QString& caption, bool tool);
    void fillWindowList();
    double twipsX() const;  // pixels per twip
    double twipsY() const;

    QTimer* noteTimer_ = nullptr;
    int helpLabelTw_ = 420;
    bool quitting_ = false;
};
