#pragma once
// The payments screen's statements: one payment read and written with the
// columns the screen edits, its insert through the ledger's writer with the
// audit row in the same transaction, its update, its deletion with the
// status recompute of its record in one transaction, the clearing date,
// the totals and the voucher's rows.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::payables {

struct ConsultaBaixas;

// One payment as the screen edits it.
struct Baixa {
    int bIdent = 0;
    QString tipodoc, numdoc, cliente, tipo, tipodocOr, numDocOr, tipolan;
    std::optional<Currency> valor;
    QString centro;
    QDateTime dtBaixa;
    QString portador, obs, numNf;
    Currency juros;
    QString repr;
    QDateTime dtCompet, dtConcil;
    QString codigoComp, unidade, prConta, contrato;
    int identCpr = 0, origemCpr = 0, identRate = 0, exportado = 0;
    QString clienteServico, histUsuario;
    int exportadoKeltra = 0;
    QDateTime dataCambio;               // invalid: Null
    std::optional<Currency> valorCambio; // empty: Null (a payment in reais without MultiplasMoedas)
    QString moeda;
    Currency desconto;
    int bxGerBoleto = 2;
    QString historico;
    bool estorno = false;
};

std::optional<Baixa> LeBaixa(db::Database& db, int bIdent);

// Who writes and the audit operation a save leaves (none: no audit row).
struct AutoriaBaixa {
    QString usuario;
    QString operacao; // "Inserir", "Gravar" or empty
};

// One audit row "TBaixa" of the payment (nothing for an empty operation).
void AuditaBaixa(db::Database& db, const Baixa& b, const AutoriaBaixa& autoria);

// A new payment through the ledger's writer, with its audit row; answers
// the key the insert returned.
int InsereBaixaTela(db::Database& db, const Baixa& b, const AutoriaBaixa& autoria);
// The columns that insert writes (InsereBaixa's input).
db::Params ColunasInsercaoBaixa(const Baixa& b);
// The edited payment by B_Ident: every column the screen edits (not the
// import, export, discount and slip columns), with its audit row.
void AtualizaBaixaTela(db::Database& db, const Baixa& b, const AutoriaBaixa& autoria);
// Deletes the payment's bank-reconciliation links (with their audit row),
// the payment with the audit row "Apagar", and brings its record in line
// with its remaining payments (its reversal flag passed on), all in one
// transaction.
void ApagaBaixaTela(db::Database& db, int bIdent, bool multiplasMoedas, const QString& usuario);
// Sets the clearing date of one payment only.
void CompensaBaixa(db::Database& db, int bIdent, const QDateTime& data);

// The listed payments' totals: received (Tipo "R") and paid (Tipo "P") apart.
struct TotaisBaixas {
    Currency recebido, pago;
    int contas = 0;
};
TotaisBaixas LeTotaisBaixas(db::Database& db, const ConsultaBaixas& consulta);

// Finance lookups the checks need.
std::optional<QString> TipoDoTipoLancamento(db::Database& db, const QString& tipolan);
std::optional<bool> SetorAtivo(db::Database& db, const QString& setor);
QString MoedaDaConta(db::Database& db, const QString& conta);
// The bank or cash account's description (the code trimmed); empty when it
// does not exist.
QString DescricaoDaConta(db::Database& db, const QString& conta);
// The supplier's status; empty when the code is no supplier.
std::optional<QString> StatusFornecedor(db::Database& db, const QString& codigo);
// The client's name; empty when the code does not exist.
QString RazaoClienteBaixa(db::Database& db, const QString& codigo);

// The lists of the search tab: business units, economic and financial groups.
struct ItemListaBaixas {
    QString codigo, descricao;
};
QList<ItemListaBaixas> UnidadesBaixas(db::Database& db);
QList<ItemListaBaixas> GruposEconomicosBaixas(db::Database& db);
QList<ItemListaBaixas> GruposFinanceirosBaixas(db::Database& db);

// One payment of the voucher "Contas a Pagar".
struct LinhaReciboBaixa {
    QString fornecedor, tipoLancamento, descricao, numero, data, setor, contaIdentificadora;
    Currency valor;
};
// Up to 20 payments of the document (numdoc and tipodoc).
QList<LinhaReciboBaixa> LeReciboBaixas(db::Database& db, const QString& tipodoc, const QString& numdoc);

} // namespace lavrix::payables
