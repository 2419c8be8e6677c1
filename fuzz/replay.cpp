// Runs a harness over files instead of libFuzzer: every file named, and
// every file of every folder named (in name order), is handed to
// LLVMFuzzerTestOneInput once. The normal build's smoke runs use it over
// the seed corpora; a crash, a sanitizer report or an exception that
// escapes the reader fails the run.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv)
{
    int arquivos = 0;
    for (int i = 1; i < argc; ++i) {
        const QFileInfo alvo(QString::fromLocal8Bit(argv[i]));
        QStringList caminhos;
        if (alvo.isDir()) {
            for (const QFileInfo& f : QDir(alvo.filePath()).entryInfoList(QDir::Files, QDir::Name)) caminhos << f.filePath();
        } else {
            caminhos << alvo.filePath();
        }
        for (const QString& c : caminhos) {
            QFile f(c);
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(c));
                return 2;
            }
            const QByteArray bytes = f.readAll();
            std::fprintf(stderr, "%s\n", qPrintable(c));
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
            ++arquivos;
        }
    }
    std::fprintf(stderr, "%d inputs\n", arquivos);
    return arquivos > 0 ? 0 : 1;
}
