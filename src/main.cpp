// Klangora start-up; the application shell replaces this with the main window.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel l("Klangora");
    l.show();
    return app.exec();
}
