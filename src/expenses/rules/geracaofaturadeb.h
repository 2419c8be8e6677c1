#pragma once
// "&Gerar CPR" of a reimbursement invoice, after its checks and questions:
// in one transaction the number (the central's reservation or the
// installation's counter, taken by an atomic increment), the receivable
// (one apportioned by cost sector, or one per invoice group) through the
// ledger's writer, the links of exactly the invoiced expenses, the central
// mark, the invoice's texts and values, the apportionment rows and the
// expenses' guarded mark. Any failure rolls it all back, tells its step's
// message and "Erro no faturamento. Fatura não foi gerada!", and writes the
// failure's audit rows after the rollback.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

namespace lavrix::expenses {

// One invoice group with the invoiced expenses it takes.
struct GrupoGeracaoDeb {
    QString cliente;
    QString setor;         // empty: the receivable takes the settings' Centro
    Currency total;        // in the search currency
    QList<int> debites;
};

struct PedidoFaturaDeb {
    QString usuario;
    QDateTime agora;
    qint64 numeroReservado = 0;    // the central's grouped number (0: the counter)
    QString contador = QStringLiteral("FAT"); // the counter kind (core::ProximoNumero)
    QString tipoDoc = QStringLiteral("FAT");
    std::vector<GrupoGeracaoDeb> grupos;
    QList<int> debites;            // every invoiced expense (NumerosRestritos, else the listed)
    Currency totalBruto;           // TotalBruto
    Currency valorDesconto;        // ValorDesconto
    Currency valorLiquido;         // ValorLiquidoMoeda
    bool comRateio = false;        // Gerar_Fat_Com_Rateio
    int arredondamento = 0;        // TruncRetencoesImpostos: how the nets are rounded to the cent
    QString centroPadrao;          // the settings' Centro
    // The receivable's currency and the conversion of an amount from the
    // search currency into it (none: the amount as it is).
    QString moeda = QStringLiteral("R$");
    std::function<Currency(const Currency&)> converte;
    QString clienteDebite, nomeClienteDebite; // the list's current expense's client
    bool outroCliente = false;     // "Faturar para outro cliente" or "Faturar por grupo"
    QString clienteReceita;        // every receivable's client instead of its group's (empty: the group's)
    QString tipolan;               // LanIpi (the receivables' Tipo is its kind)
    QString numDocOr;              // the contract filter
    // ContratoFaturaDeb: the governing contract for a group's client.
    std::function<QString(const QString& cliente)> contrato;
    QString conta;
    QString unidade;
    QDate vencimento, competencia; // as typed
    QString diaFaturamento;        // the client's DiaFat as stored
    bool prorrogaPorDiaSemana = false;
    QString portador;              // ContaSaldo
    QString portadorVinculada;     // the bearer of a linked receivable (empty: kept)
    bool numNfDaFatura = false;
    QString nossoNumero;
    QString textoRecibo, textoFatura, textoDesconto;
    QString moedaTextos;
    bool modoCentral = false;
    QString contratoCentral, clienteCentral, contaSaldo;
    QDateTime dataCentral;
};

struct ResultadoFaturaDeb {
    bool gerada = false;
    QString numero;
    QList<int> receitas;           // in order
    QDate vencimento;
    Currency totalLiquido;         // the running net total (the bank slip's)
    QString centro;                // the last receivable's sector
    QString cliente;               // the last group's client
};

// The receivable's Desconto: the discount over the gross total rounded to
// the nearest millionth, times 100 (0 without a gross total).
Currency PercentualDescontoDeb(const Currency& desconto, const Currency& bruto);
// Dt_Progr: from the due date, under the weekday rule first (Sunday +2,
// Monday to Thursday +1, Friday and Saturday +3), then to a working day.
QDate ProgramadaFaturaDeb(const QDate& vencimento, bool prorrogaPorDiaSemana);
// The receivable's history: "Faturado ..." by the currency, the discount
// line with four decimals, and the line of the expenses' own client when
// the invoice goes to another client (the two spellings, apportioned or
// per group).
QString HistoricoFaturaDeb(const PedidoFaturaDeb& p, bool rateada, const QString& clienteGrupo);

ResultadoFaturaDeb GeraFaturaDeb(db::Database& db, const PedidoFaturaDeb& p);

} // namespace lavrix::expenses
