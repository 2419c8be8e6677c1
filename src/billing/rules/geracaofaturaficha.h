#pragma once
// "Gerar CPR" of a time-sheet invoice, after its checks: in one transaction
// the number, the receivable (one with a sector apportionment, or one per
// cost sector), the links of the listed time sheets, the central mark, the
// commissions and the time sheets' invoiced mark. Any failure rolls it all
// back, tells its step's message and "Erro no faturamento. Fatura não foi
// gerada!", and writes the failure's audit rows after the rollback.
#include "billing/data/fichasfaturamento.h"
#include "billing/record/figurafatura.h"
#include "billing/rules/retencaofatura.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace lavrix::billing {

struct PedidoGeracaoFatura {
    QString usuario;
    QDateTime agora;
    qint64 numeroReservado = 0;        // the billing central's grouped number (0: the counter)
    QList<int> fichas;                 // the listed time sheets, by number
    std::vector<GrupoFatura> grupos;   // client, sector and amount (already converted)
    // Path B: the listed time sheets of each group (by the groups' order);
    // each receivable is linked to exactly these.
    QList<QList<int>> fichasPorGrupo;
    FiguraFatura figura;               // the preview's figures
    // Path A: the retentions recomputed on the invoice's unit (none: the preview's).
    std::optional<EntradaRetencaoFatura> recalculo;
    CalculoRetencao calculaRetencao = &core::Calcula_retencao_master;
    bool comRateio = false;            // Gerar_Fat_Com_Rateio
    int arredondamento = 0;            // TruncRetencoesImpostos
    QString clienteFatura, nomeClienteFatura;
    QString clienteFicha, nomeClienteFicha; // the current time sheet's
    bool outroCliente = false;         // "Faturar para outro cliente" or "Faturar por grupo"
    QString moeda;
    QString numDocOr;                  // the contract filter
    QString contrato;
    QDate vencimento, competencia;     // as typed
    QString tipolan;
    QString historico;
    QString unidade, conta, obs, nossoNumero, portador;
    bool numNfDaFatura = false;        // NumNf := the invoice number
    // Path B: the observation of every receivable instead of the memo (the
    // governing contract's description, where the installation asks for it).
    QString obsContrato;
    // Central mode: the central's row marked invoiced.
    bool modoCentral = false;
    QString contratoCentral, clienteCentral;
    QDateTime dataCentral;
};

struct ResultadoGeracaoFatura {
    bool gerada = false;
    QString numero;
    QList<int> receitas;
    QString centro;              // path A: the receivable's; path B: the last group's
    QDate vencimento;
    Currency valorBoleto;
    bool semGeradorComissoes = false; // tell the user after the commit
};

// The history text of the receivable: "Faturado usando ..." for another
// currency or a conversion, else "Faturado em ..."; with the line of the
// time sheets' own client when the invoice goes to another client.
struct EntradaHistoricoFatura {
    bool multiplasMoedas = false;
    bool converte = false;
    QString moeda, moedaDestino;
    QDate dataCambio;
    QDateTime agora;
    QString usuario;
    bool outroCliente = false;
    QString clienteFicha, nomeClienteFicha, clienteFatura;
};
QString HistoricoGeracaoFatura(const EntradaHistoricoFatura& e);

ResultadoGeracaoFatura GeraFaturaFicha(db::Database& db, const PedidoGeracaoFatura& p);

} // namespace lavrix::billing
