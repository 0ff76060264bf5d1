// numerario: the desktop program.

#include <QApplication>

int main(int argc, char** argv) {
    QApplication applicazione(argc, argv);
    return 0;
}
