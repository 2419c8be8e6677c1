#include "bankslips/rules/opcoesenvioboleto.h"

#include "bankslips/data/emailboletodados.h"
#include "platform/text/texthelpers.h"

namespace lavrix::bankslips {

QString ListaOpcoesEnvio(bool boleto, bool nfse, bool fatura)
{
    using text::s;
    QString lista;
    if (boleto) lista += s(" Boleto,");
    if (nfse) lista += s(" NFSe,");
    if (fatura) lista += s(" Fatura,");
    lista.chop(1);
    return lista;
}

QString PerguntaOpcoesEnvio(bool boleto, bool nfse, bool fatura)
{
    return QStringLiteral("Deseja realmente enviar ") + ListaOpcoesEnvio(boleto, nfse, fatura) + QStringLiteral(" ?");
}

OfertaFaturaEnvio OfertaFatura(bool gravarFaturaNoGed, bool faturaWordPadrao, const QString& textoFaturaWordPadrao)
{
    return {gravarFaturaNoGed, gravarFaturaNoGed && faturaWordPadrao && !textoFaturaWordPadrao.trimmed().isEmpty()};
}

QList<UnidadeEnvio> CarregarUnidadesEnvio(db::Database& db)
{
    QList<UnidadeEnvio> r;
    for (const auto& [codigo, descricao] : LeUnidadesEnvio(db)) r << UnidadeEnvio{codigo, descricao};
    return r;
}

} // namespace lavrix::bankslips
