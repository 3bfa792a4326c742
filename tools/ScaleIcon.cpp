// Scales the program's pixel-art icon to the sizes of the desktop's icon theme, each pixel
// becoming a square block, so that it stays crisp:  scale-icon INPUT.xpm FACTOR OUTPUT.png

#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s INPUT FACTOR OUTPUT.png\n", argv[0]);
        return 2;
    }
    const QImage icon(QString::fromLocal8Bit(argv[1]));
    const int factor = std::atoi(argv[2]);
    if (icon.isNull() || factor < 1) {
        std::fprintf(stderr, "%s: cannot read %s, or the factor %s is not a whole number from 1 on\n", argv[0],
                     argv[1], argv[2]);
        return 1;
    }
    const QImage scaled = icon.convertToFormat(QImage::Format_ARGB32)
                              .scaled(icon.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!scaled.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
        return 1;
    }
    return 0;
}
