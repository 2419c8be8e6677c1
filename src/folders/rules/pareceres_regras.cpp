#include "folders/rules/pareceres_regras.h"

#include "folders/parties/regraspastas.h"

namespace lavrix::folders {

std::optional<QString> ValidaLoteParecer(QChar tipo, const QString& faixaFinal, const QString& artigo, int paragrafo)
{
    bool ok = false;
    int final = faixaFinal.trimmed().toInt(&ok);
    if (!ok) final = 0;
    const int inicio = tipo == QLatin1Char('A') ? ExtraiNumero(artigo) : paragrafo;
    if (final == 0 || inicio == 0 || inicio >= final)
        return QStringLiteral("A quantidade informada para faixa final deve ser maior que 0 (Zero) e maior que faixa "
                              "inicial de Artigo/ Parágrafo.");
    if (tipo == QLatin1Char('P') && artigo.trimmed().isEmpty())
        return QStringLiteral("Para inserção em lote pelo campo Parágrafo, favor informar também o número do Artigo.");
    return std::nullopt;
}

} // namespace lavrix::folders
