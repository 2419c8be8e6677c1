#pragma once
// The collection remittance screen's records: the search criteria of the
// receivables to send, a row of its list and the totals under the filters.
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::bankslips {

// The date the "Usar Datas" filter compares.
enum class DataFiltroCobranca { Aceite, Vencimento, Programacao, Baixa };
// "Listar por".
enum class OrdemCobranca { Nenhuma, NumeroDocumento, Cliente, DocumentoOrigem, NumeroNF };

// The filters of "Critérios de Busca"; an empty text adds no condition.
struct CriteriosEnvioCobranca {
    QString cliente;             // the client code begins with it
    QString operacao;            // CodRemessa
    QString tipoDoc;             // begins with
    QString numDoc;              // begins with
    QString representante;       // Repr
    QString bancoCliente;        // Banco1
    QString numDocOr;            // begins with
    QString tipoDocOr;
    QString notaFiscal;          // NumNf
    std::optional<Currency> valor;
    QString unidade;             // Unidade begins with it, or no unit
    bool excluiSelecionadas = false;
    QString cidade;              // the client's Cob_Cidade
    QString portador;
    // "Status Sistema:": -1 none ("Nenhum" or blank), -2 "Para Cobrar"
    // (2 or 3), else the Status.
    int statusSistema = 2;
    // "Status Cobrança": -1 "Todos", else the StatusCob.
    int statusCobranca = 0;
    bool usaDatas = false;
    DataFiltroCobranca data = DataFiltroCobranca::Programacao;
    QDate inicio;
    QDate fim;
    OrdemCobranca ordem = OrdemCobranca::Nenhuma;
    // "Agrupar cob. de mesmo cliente e data vencimento".
    bool agrupa = false;

    static constexpr int StatusNenhum = -1;
    static constexpr int StatusParaCobrar = -2;
    static constexpr int CobrancaTodos = -1;
};

// One row of the search list. A grouped row stands for the receivables of
// one client, due date, city and state: tipoDoc "FAT", numDoc empty,
// cprIdent 0, the sums in the values and desconto the summed discount.
struct ContaEnvioCobranca {
    qint64 cprIdent = 0;
    QString tipoDoc;
    QString numDoc;
    QDate dtAceite;
    QDate dtVencim;
    QString codRemessa;
    Currency valor;
    Currency valorPg;
    Currency valorOr;
    Currency desconto;
    QString portador;
    QString razao;
    QString cliente;
    QString cidade;
    QString uf;
    std::optional<int> statusCob;
    std::optional<int> status;
    QString bordero;
    QDate dtProgr;
    QDate dtEnvio;
    QString nossoNumero;
    // The receivables a grouped row stands for (GroupaContasCobranca).
    QList<qint64> receberes;

    bool agrupada() const { return cprIdent == 0; }
    Currency valorAberto() const { return valor - valorPg; }
};

// The totals under the filters.
struct TotaisEnvioCobranca {
    int contas = 0;
    Currency aberto;   // sum of Valor - Valor_pg
    Currency valor;    // sum of Valor
};

} // namespace lavrix::bankslips
