#include "folders/rules/enderecotribunal.h"

#include <QUrl>

namespace lavrix::folders {

QString PreencheEnderecoProcesso(const QString& modelo, const QString& digitos)
{
    static const QString marcador = QStringLiteral("<processo>");
    QString r = modelo;
    int de = 0;
    for (int vez = 0; vez < 2; ++vez) {
        const int i = r.indexOf(marcador, de, Qt::CaseInsensitive);
        if (i < 0) break;
        r.replace(i, marcador.size(), digitos);
        de = i + int(digitos.size());
    }
    return r;
}

bool EnderecoWebPermitido(const QString& endereco)
{
    const QUrl url(endereco.trimmed());
    const QString esquema = url.scheme().toLower();
    return url.isValid() && (esquema == QLatin1String("http") || esquema == QLatin1String("https")) && !url.host().isEmpty();
}

} // namespace lavrix::folders
