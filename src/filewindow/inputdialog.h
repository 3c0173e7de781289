#pragma once
// General one-line input dialog with settable texts, password character and length limit.

#include <QDialog>
#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// The optional arguments of ShowDlg / ShowInputBox; an unset one means the dialog's property.
struct InputBoxArgs {
    std::optional<QString> Prompt, Title, Default;
    std::optional<double> XPos, YPos;  // twips
    std::optional<QString> HelpFile;
    std::optional<int32_t> Context, MaxLength;
    std::optional<QString> PasswordChar;
    QWidget* OwnerForm = nullptr;
    std::optional<QString> CaptionOK, CaptionCancel, CaptionHelp;
};

class frmInput : public QDialog {
    Q_OBJECT
public:
    explicit frmInput(QWidget* parent = nullptr);

    QString Prompt, Title, Value, HelpFile, CaptionOK, CaptionCancel, CaptionHelp;
    int32_t HelpContext = 0;
    std::optional<double> XPos, YPos;  // twips; unset until given or remembered

    int32_t MaxLength() const { return maxLength_; }
    // Refuses negative values (returns false, keeps the old one).
    bool setMaxLength(int32_t v);
    QString PasswordChar() const { return passwordChar_; }
    void setPasswordChar(const QString& s) { passwordChar_ = s.left(1); }
    bool Cancelled() const { return cancelled_; }

    QString ShowDlg(const InputBoxArgs& a = {});

    // Controls, for tests and callers that need them.
    QLabel* lbl = nullptr;
    QLineEdit* txt = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void openHelp();
    int32_t maxLength_ = 0;
    QString passwordChar_;
    bool cancelled_ = false;
    QString helpFileNow_;
};

// Shows a new frmInput and returns its answer ("" when cancelled).
QString ShowInputBox(const InputBoxArgs& a = {});
