#pragma once
// The small windows around the main window: "Willkommen!" at start-up, the about window and the
// "Support und Bugfix-Center". None of them touches a song.

#include <QDialog>
#include <QString>
#include <QUrl>

class QCheckBox;
class QLabel;
class QPushButton;

// "Version " + major.minor.revision of the program.
QString versionText();

// Set once the welcome window was shown in this run; the start-up does not show it again.
extern bool welcomeShown;

class WelcomeScreen : public QDialog {
    Q_OBJECT
public:
    explicit WelcomeScreen(QWidget* parent = nullptr);

    // What the user chose; run by the caller once the window is gone and the main window shows.
    enum class Choice { None, NewSong, OpenSong, Quit };
    Choice choice() const { return choice_; }

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* NewFileCb = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* EndCb = nullptr;
    QCheckBox* ShowNextTime = nullptr;
    QLabel* VersionLbl = nullptr;

    // However the window is left, showWelcome follows the check box.
    void done(int r) override;

private:
    void choose(Choice c);
    Choice choice_ = Choice::None;
};

// Shows the welcome window modally when showWelcome is set and runs the chosen command afterwards (a new
// song, the open dialog, or the end of the program through the main window's close).
void runWelcomeScreen();

class AboutForm : public QDialog {
    Q_OBJECT
public:
    explicit AboutForm(QWidget* parent = nullptr);
    QLabel* lblProductName = nullptr;
    QLabel* lblVersion = nullptr;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

class SupportForm : public QDialog {
    Q_OBJECT
public:
    explicit SupportForm(QWidget* parent = nullptr);

    // The mail link: "mailto:" + the support address with the subject, encoded.
    static QUrl mailLink();
    void Label4_Click();  // the mail program
    void Label7_Click();  // "Dokumentation.pdf" of the program directory

    QLabel* Label4 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* FrmCloseCb = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

// Where support mail goes.
extern const char* const kSupportAddress;
