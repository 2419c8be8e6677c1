/*
 * Builds the statements that read a slip and the invoices of a number, and turns their stored
 * status numbers into display texts. Nothing is executed here: each query function hands back the
 * SQL with its bound parameters for the caller to run.
 */
#include "payables/data/boletonfsecpr.h"

#include "platform/text/texthelpers.h"

#include <QStringList>

namespace lavrix::payables {

using ::lavrix::text::s;

ConsultaBaixas ConsultaBoletoCPR(const QString& codigoBoleto)
{
    bool ok = false;
    const int id = codigoBoleto.trimmed().toInt(&ok);
    // The LEFT JOIN keeps a slip whose account code matches no bank row; its account columns then
    // come back null.
    return {s("SELECT b.codigo_boleto, b.nosso_numero, b.valor_boleto, b.valor_juros, b.valor_desconto, "
              "b.valor_liquido, b.data_emissao, b.data_vencimento, b.data_quitacao, b.codigo_conta_bancaria, "
              "b.situacao, c.b_numerobanco, c.b_conta, b.email_sacado FROM Rirod_Boleto b "
              "LEFT JOIN Rirod_Banco c ON c.Codigo = b.codigo_conta_bancaria "
              "WHERE b.codigo_boleto = :id ORDER BY b.situacao, b.nosso_numero"),
            {{s("id"), ok ? id : 0}}};
}

ConsultaBaixas ConsultaNotaCPR(const QString& numeroNota)
{
    return {s("SELECT Numero, Numero_NFSE, rps_NumRPS, protocolo_numero, Vencimento, Valor, Status, email_cliente, "
              "COALESCE(LinkXMLNotazz, '') AS LinkXMLNotazz FROM Rirod_NotaF "
              "WHERE Numero = :n AND Valor > 0 ORDER BY Vencimento, Numero_NFSE"),
            {{s("n"), numeroNota.trimmed()}}};
}

QString NomeSituacaoBoletoCPR(int situacao)
{
    static const QStringList nomes{s("Aberto"), s("Processado em aberto"), s("Cancelado"), s("Quitado"),
                                   s("Cancelado pelo banco")};
    // QList::value gives an empty text for an index outside the list, so -1 or 7 has no name and
    // causes no failed access.
    return nomes.value(situacao);
}

QString NomeStatusNotaCPR(int status)
{
    static const QStringList nomes{s("Aguardando Impressão ou Geração da NFS-e"), s("Impressa ou Gerada NFS-e"),
                                   s("Cancelada"), s("Cancelada"), s("Cancelada\\Substituida")};
    // Statuses 2 and 3 share one text, so a name cannot be turned back into its number.
    return nomes.value(status);
}

} // namespace lavrix::payables
