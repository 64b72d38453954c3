// Writes the help file: the template given as the first argument with every
// calculator's section put in, into the file given as the second.
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "ui/help_text.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: kolvanti_help TEMPLATE OUTPUT\n", stderr);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "kolvanti_help: cannot read %s or write %s\n", argv[1], argv[2]);
        return 1;
    }
    out.write(kolvanti::HelpFile(QString::fromUtf8(in.readAll())).toUtf8());
    return out.error() == QFile::NoError ? 0 : 1;
}
