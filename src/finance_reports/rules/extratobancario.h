#pragma once
// The rules of the bank statement: the filter validation, the layout the
// buttons choose, the credit rule, the opening balance and the running
// balance of every row.
#include "finance_reports/record/filtroextrato.h"
#include "finance_reports/record/linhaextrato.h"
#include "finance_reports/rules/condicoesfinanceiras.h"
#include "platform/db/database.h"

namespace lavrix::finance_reports {

// What the installation and the user set on the filter screen when it is
// created.
struct ConfiguracaoTelaBan {
    bool mostraTipoDespesa = false;   // "Tipo de Lançamento" (Merrow)
    bool unidadeLivre = true;         // the unit combo and its clear button
    QString unidadeInicial;           // the user's unit, preset
    bool unidadeSdAnt = false;        // "Considera filtro de unidade para cálculo do saldo anterior"
    bool arredonda = true;            // "Utiliza arredondamento de valores"
    bool caixaPossivel = false;       // "Relatório para caixa" for cash accounts (QuillonSP, QuillonBH)
};
ConfiguracaoTelaBan configuracaoTelaBan(const QString& instalacao, bool todasUnidades, const QString& unidadeUsuario);

// Validates the filter and fixes the period: the error to show (empty when
// accepted). A typed account outside the allowed ones is refused as an
// unregistered one; blank or bad dates become the open bounds.
QString ValidaFiltrosExtrato(FiltroExtrato& f, const ContasPermitidas& contas);
// A masked date text ("dd/MM/yyyy"); invalid when blank or not a date.
QDate dataDoTextoExtrato(const QString& texto);

// What "&Preview" and "&Imprime" run, the first rule that applies.
enum class AcaoExtrato { Agrupado, PorCliente, Padrao, Excel, Nenhuma };
AcaoExtrato acaoPreviewExtrato(const FiltroExtrato& f);
AcaoExtrato acaoImprimeExtrato(const FiltroExtrato& f);

// The credit rule: a row is a debit when its Tipo is "P", unless it is a
// transfer from another account into this one; every other row is a
// credit.
bool ehCreditoExtrato(const LinhaExtrato& l, const QString& conta);
bool ehTransferenciaExtrato(const QString& tipolan);

// The opening balance for the validated start (0 without a start): the
// stored balance when dated before the start, plus the receipts, less the
// payments and outgoing transfers, plus the incoming transfers after it.
Currency CalculaSaldoAnterior(db::Database& db, const FiltroExtrato& f);

// Fills Credito, Debito and the balance after every row, in query order,
// from the opening balance.
void AtualizaSaldoExtrato(QList<LinhaExtrato>& linhas, Currency saldoAnterior, const QString& conta);

} // namespace lavrix::finance_reports
