#pragma once
// The apportionment of receivables over cost sectors: the sector weights of
// a receivable's time sheets (hours mode), the amounts in cents that add up
// to the receivable or payment, the writing of the sector rows with their
// marks, notes and audit rows, and the run over the chosen receivables with
// the linking of the sheets used. The run is one transaction and each
// receivable a unit inside it: a failure leaves that receivable as it was
// and the run goes on; a cancelled run leaves everything as it was.
#include "contracts/data/rateiocpr.h"

#include <QDateTime>
#include <functional>

namespace lavrix::contracts {

// One sector of the apportionment and its weight (minutes × hourly rate in
// hours mode, billable value in one-invoice mode).
struct SetorRateio {
    QString setor;
    Currency peso;
};

// Minutes of an "hh:mm" time: the first two characters as hours and the
// fourth and fifth as minutes; anything unreadable counts 0.
int minutosTempo(const QString& tempo);

// The sector list of a receivable from its sheets: every sheet weighs
// (minutes × the lawyer's rate), summed per (contract, sector, lawyer,
// rate), walked by contract, sector and lawyer; consecutive rows of a
// sector add up and rows without a sector that come first go to the first
// sector that follows.
QList<SetorRateio> setoresPorHoras(const QList<FichaHoras>& fichas);

// The amounts of each sector for a base value: base × weight / total in
// cents, the last sector taking the difference, so they add up to the base.
// A total not above 0 gives every sector 0.
QList<Currency> distribuiValor(Currency base, const QList<SetorRateio>& setores);

// A sector's share in per cent of the total, to 2 decimals (0 when the total
// is not above 0).
Currency percentualSetor(Currency peso, Currency total);

// The number of sheets each receivable but the last takes: candidates over
// receivables, rounded to the nearest (halves to even), at least 1.
int tamanhoLote(int candidatos, int contas);

// How the rows of one receivable are written.
struct OpcoesGravacaoRateio {
    bool ratearBaixada = false;     // "Ratear também CPR já baixada"
    bool apagaAnteriores = false;   // earlier rows deleted first
    bool cancelaHistorico = false;  // and the receivable's sheet links cancelled (one-invoice mode)
    bool porValores = false;        // the notes' wording
    QString usuario;
    QDateTime agora;
    // When given, the receivable's own sector rows and its mark with the
    // note are gathered here (for gravaRateiosDasContas) instead of written.
    QList<RateioContaDoBloco>* adiados = nullptr;
};

// Writes the sector rows of the receivable (its payments when settled),
// the marks, the notes and the audit rows, on the caller's transaction.
// Answers whether anything was written.
bool gravaRateioConta(db::Database& db, const ContaRateio& conta, const QList<SetorRateio>& setores,
                      const OpcoesGravacaoRateio& opcoes);

// The hours mode's run.
struct PedidoRateioHoras {
    QList<int> contas;          // in selection order
    bool regerar = false;       // "Buscar já rateadas e regerar seus rateios"
    bool porConta = false;      // "Considerar conta identificadora do cliente para ratear"
    bool ratearBaixada = false;
    bool vinculaComFatura = false; // the installation links sheets that have an invoice
    QDate inicioFichas, fimFichas;
    QString usuario;
    QDateTime agora;
    // After each receivable with the count done and the total; false cancels the run.
    std::function<bool(int feitas, int total)> avanca;
    // Receivables written together under one savepoint, their rows in a few
    // statements; a block that fails is redone receivable by receivable.
    // 1: each receivable on its own, with its own statements.
    int contasPorBloco = 50;
};
struct ResultadoRateioHoras {
    bool alterou = false;
    QList<int> falhas; // receivables left as they were
    bool cancelado = false; // nothing of the run stays
    int blocosRefeitos = 0; // blocks that failed and were redone receivable by receivable
};
// The receivables and their clients' sheets of the period are read once
// (contasRateioPorId, fichasRateioDosClientes); a sheet linked by one
// receivable is no longer free for the next.
// The receivables are written in blocks (contasPorBloco); a block that
// fails is rolled back and redone one receivable at a time, so that the
// failing one is left as it was and reported, as a run of single
// receivables would; the progress is told after each block.
ResultadoRateioHoras rateiaPorHoras(db::Database& db, const PedidoRateioHoras& pedido);

// The installation links invoiced sheets too (and the value mode is its default).
bool instalacaoRateiaComFatura(const QString& instalacao);

} // namespace lavrix::contracts
