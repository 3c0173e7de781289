#pragma once
// What the tools' windows share beyond their base (core/toolwindow.h): texts between a window and the song's
// bytes, and a computation run as one undo step with its refusal shown.

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <string>

#include "core/language.h"
#include "core/songdocument.h"
#include "tools/tool.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

namespace tooltext {
inline QString U(const char* s) { return QString::fromUtf8(s); }
// A tool's German text from plain C++ (a title, a question) in the interface's language.
inline QString T(const char* s) { return QString::fromStdString(uiText("Tools", s)); }
inline std::string T8(const char* s) { return uiText("Tools", s); }
// Headers, rows and typed values are bytes (Latin-1) as the song and the name tables hold them.
inline QString fromBytes(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }
inline std::string bytesOf(const QString& s) { return s.toLatin1().toStdString(); }
// Whether a typed text can be stored in a MIDI file as it is (Latin-1).
inline bool storable(const QString& s) { return QString::fromLatin1(s.toLatin1()) == s; }
inline constexpr const char* kUnstorableName =
    KLANGORA_TR_NOOP("Tools", "Der Name enthält Zeichen, die in einer MIDI-Datei nicht gespeichert werden können.");
}  // namespace tooltext

// Shows a computation's refusal (warning icon); nothing when it is done.
void showRefusal(const ToolOutcome& outcome);
// Runs fn as one undo step named step on doc and shows a refusal, or that the song is busy. False when
// nothing ran or the computation refused (it then changed nothing).
bool runToolStep(SongDocument* doc, const QString& step, const std::function<ToolOutcome(SongEdit&)>& fn);

// The frame of a wizard window: its introduction on top, the pages (each a bold heading and a text, then the
// page's own controls) and "< Zurück", "Weiter >" (on the last page "Fertig stellen") and "Abbrechen" below.
class WizardFrame {
    Q_DECLARE_TR_FUNCTIONS(WizardFrame)
public:
    // The controls are children of window, whose layout the frame becomes.
    WizardFrame(QWidget* window, const char* intro);
    // A new page; its controls go into the returned layout.
    QVBoxLayout* addPage(const char* heading, const char* text);
    // Shows page nr with the buttons that fit it.
    void show(int nr);
    int page() const;
    bool onLastPage() const;
    // The wizard's question before it closes ("... Das Echo-Fenster wird dann geschlossen."); true for Yes.
    static bool confirmCancel(const char* windowWord);

    QLabel* intro = nullptr;
    QStackedWidget* pages = nullptr;
    QPushButton* back = nullptr;
    QPushButton* next = nullptr;
    QPushButton* cancel = nullptr;
};
