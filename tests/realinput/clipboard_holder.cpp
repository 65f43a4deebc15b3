// Holds a file's bytes on the display's clipboard in one format, as another program
// does that offers a copy: writes "held" once it owns the clipboard and runs until
// it is ended.
//
//   clipboard_holder FORMAT FILE

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3)
        return 2;
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    auto *offer = new QMimeData;
    offer->setData(QString::fromLocal8Bit(argv[1]), file.readAll());
    QGuiApplication::clipboard()->setMimeData(offer);
    std::puts("held");
    std::fflush(stdout);
    return app.exec();
}
