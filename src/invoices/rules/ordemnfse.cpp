/*
 * Maps captions, indexes and sort keys onto each other through one shared caption table, and turns
 * an ordering text into a list of keys. A caption's position in the table is also the value of its
 * ChaveOrdemNFSe, so table and enum must keep the same sequence.
 */
#include "invoices/rules/ordemnfse.h"

#include <array>

namespace lavrix::invoices {

namespace {

const std::array<QString, 5>& legendasOrdemNFSe()
{
    static const std::array<QString, 5> l = {QStringLiteral("Número Registro"), QStringLiteral("Número NFSe"),
                                             QStringLiteral("Data Emissão"), QStringLiteral("Cliente"),
                                             QStringLiteral("Valor NF")};
    return l;
}

} // namespace

QString RetornaDescricaoOrdemNFSe(int indice)
{
    return indice >= 0 && indice < int(legendasOrdemNFSe().size()) ? legendasOrdemNFSe()[std::size_t(indice)] : QString();
}

int IndiceOrdemNFSe(const QString& legenda)
{
    const auto& l = legendasOrdemNFSe();
    for (std::size_t i = 0; i < l.size(); ++i)
        if (legenda.compare(l[i], Qt::CaseInsensitive) == 0) return int(i);
    return 0;
}

std::optional<ChaveOrdemNFSe> ExpressaoOrdemNFSe(int indice)
{
    // Bounds the cast below to the enum's values; a sixth key needs this limit raised too.
    if (indice < 0 || indice > 4) return std::nullopt;
    return static_cast<ChaveOrdemNFSe>(indice);
}

QList<OrdemNFSe> MontaOrdemNFSe(const QString& texto)
{
    QList<OrdemNFSe> ordem;
    if (texto.trimmed().isEmpty()) return ordem;
    // Empty parts are kept: "Cliente*," gives Cliente descending, then NumeroRegistro ascending,
    // because the empty caption falls back to index 0.
    for (const QString& parte : texto.split(QLatin1Char(','))) {
        const bool descendente = parte.contains(QLatin1Char('*'));
        QString legenda = parte;
        legenda.remove(QLatin1Char('*'));
        if (const auto chave = ExpressaoOrdemNFSe(IndiceOrdemNFSe(legenda))) ordem.append({*chave, descendente});
    }
    return ordem;
}

} // namespace lavrix::invoices
