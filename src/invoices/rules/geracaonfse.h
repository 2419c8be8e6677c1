#pragma once
// "Gerar NFSe": one service invoice from chosen receivables or a bank
// slip's. The opening checks the selection (no receivable invoiced, one
// client) and sums it; the taxes follow the unit's default rates (the
// client's own ISS rate when it retains it); the checks before writing;
// the write itself in one transaction with the invoice number; and the
// send situation read back after the city hall answered.
#include "invoices/data/aliquotaspadrao.h"
#include "invoices/data/geracaonfsedados.h"
#include "invoices/rules/cambionf.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QList>
#include <QStringList>
#include <QString>

#include <optional>
#include <vector>

namespace lavrix::invoices {

// The receivable status captions 0..7 (a status outside counts as 0).
QString LegendaStatusCPRNFSe(int status);

// Amounts of the lists, totals and edit boxes in the Brazilian form
// ("1.234,56"); read back with or without the thousands points, a text that
// is not a number reads as 0.
QString TextoValorNFSe(Currency valor);
Currency ValorTextoNFSe(const QString& texto);

// An item's text keeps a line break as two blanks.
QString TextoItemParaEditor(const QString& guardado);
QString TextoEditorParaItem(const QString& editado);

// What the opening found.
struct AberturaNFSe {
    QString recusa;  // the refusal shown; empty when filled
    QList<qint64> ids;  // the receivables listed (the slip's rebuilt)
    std::optional<BoletoGeracaoNFSe> boleto;
    std::vector<CPRGeracaoNFSe> cprs;
    QString unidade;  // preset when all share one
    QDateTime ultimoVencimento;
    TomadorGeracaoNFSe tomador;  // from the last row read
    RetencoesCPR retencoes;
    Currency somaValor;
    Currency bruto() const { return somaValor + retencoes.total(); }
    bool retemISS() const { return retencoes.iss > Currency(); }
};
// Steps of the opening: the selection (the ids, or the slip's receivables
// for a slip of 1 or more), always of type "R"; the refusals' texts are
// shown by the caller.
AberturaNFSe AbreGeracaoNFSe(db::Database& db, const QList<qint64>& ids, qint64 boleto);

// The six taxes of the unit's rates on the gross amount.
struct ImpostosNFSe {
    Currency iss, csll, cofins, pis, ir, inss;
    // The rate each hint shows (the client's R_ISS for ISS when it retains).
    double aliquotaIss = 0, aliquotaCsll = 0, aliquotaCofins = 0, aliquotaPis = 0, aliquotaIr = 0, aliquotaInss = 0;
    // The rate the invoice and its items keep as their ISS rate.
    double aliquotaIssNota = 0;
    bool unidadeEncontrada = false;
    Currency total() const { return iss + csll + cofins + pis + ir + inss; }
};
// AliquotasUnidade: each tax = gross × rate / 100 for a rate above 0, two
// decimals; ISS at the client's R_ISS when its Retem is 2; a computed
// CSLL, PIS or COFINS one cent away from the retained amount takes it.
ImpostosNFSe CalculaImpostosNFSe(const AliquotasPadrao& aliquotas, const RetencaoClienteNFSe& cliente, Currency bruto,
                                 const RetencoesCPR& retidas);
// The rate text of a hint: two decimals and " %".
QString DicaAliquotaNFSe(double aliquota);

// IBGE code to the emission city index.
int RetIndexCidade(const QString& ibge);
// The approximate-tax text of the unit for the gross amount (the
// register's TextoIBPTUnidade); empty when the unit has none active.
QString RetornaObsIBPT(db::Database& db, const QString& unidade, Currency bruto);

// What the checks before writing look at.
struct ValidacaoNFSe {
    QString unidade, cnae, servico, ctiss, cliente;
    Currency valorLiquido;
    int itens = 0;
    bool cprRetemISS = false, issRetido = false;
    QStringList textosItens;  // each item's text, refused when longer than the column
};
// ValidaNFSe: the first failing check's warning; nullopt when all pass.
std::optional<QString> ValidaNFSe(const ValidacaoNFSe& v);

// Everything GerarNFSe writes (the number is drawn inside).
struct GeracaoNFSe {
    NotaGeracaoNFSe nota;  // numero and fatura are set by GerarNFSe when preencheFatura
    std::vector<ItemGeracaoNFSe> itens;
    QList<qint64> ids;  // the receivables of the list
    bool preencheFatura = false;  // "Preencher com número da NF"
    bool liberaBaixa = false;     // "Alterar o status da CPR para "Liberado p/ Baixa""
    QString usuario;
};
// GerarNFSe: in one transaction the number (ProximoNumeroNotaFiscal: an
// empty number stops silently), the invoice row, one item per receivable,
// Numnf and the optional status; then the two workstation settings. The
// new number; empty after a failure, shown as "Erro ao inserir NF : " and
// its reason, with nothing written and the counter as it was.
QString GerarNFSe(db::Database& db, GeracaoNFSe g);

// The invoice's send situation: empty when it has an NFS-e number or its
// lot was processed; the lot's text otherwise.
QString SituacaoNFSe(db::Database& db, const QString& nota);

// The totals after AplicaCambio: the sum of the converted values.
Currency SomaCambioNFSe(const TCambioNF& cambios);

} // namespace lavrix::invoices
