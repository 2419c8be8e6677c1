#pragma once
// Every statement of the tuition-collection tabs: the student records of a
// folder, their monthly fees, the folder's agreements and the agreement's
// installments, and the lookups their checks need. Every value is bound.
#include "case_intake/record/espelhocobranca.h"
#include "platform/db/database.h"

#include <optional>
#include <utility>
#include <vector>

namespace lavrix::case_intake {

// What the tabs read of the folder.
struct PastaCobranca {
    QString codigoComp;
    QString cliente;
    QString prconta;
    QString contrato;
    QString contratoWendal; // empty: null
    bool temContratoWendal = false;
    QString setor;
    QString outraParte;
};
std::optional<PastaCobranca> LePastaCobranca(db::Database& db, const QString& pasta);
// The account identifier's description (Rirod_PRConta) for the student-name box.
QString DescricaoContaIdentificadora(db::Database& db, const QString& conta);

// Student records of the folder, by Codigo.
std::vector<AlunoWendal> LeAlunosPasta(db::Database& db, const QString& pasta);
std::optional<AlunoWendal> LeAluno(db::Database& db, qint64 codigo);
// Insert (codigo 0, the new key set) or update of every column.
qint64 GravaAluno(db::Database& db, AlunoWendal& a);
// The record of a folder and contract (the lowest key); 0 when none.
qint64 CodigoAlunoPorContrato(db::Database& db, const QString& pasta, const QString& contrato);
bool ExisteAlunoImportado(db::Database& db, const QString& cpfcnpj);

std::vector<MensalidadeWendal> LeMensalidades(db::Database& db, qint64 codDetail);
qint64 GravaMensalidade(db::Database& db, MensalidadeWendal& m);
void ApagaMensalidade(db::Database& db, qint64 codMensalidade);

std::vector<AcordoWendal> LeAcordosPasta(db::Database& db, const QString& pasta);
qint64 GravaAcordo(db::Database& db, AcordoWendal& a);
// The agreement and its installments (all in status 0), in one transaction.
void ApagaAcordo(db::Database& db, qint64 codAcordo);

// The agreement's rows of Rirod_ContaPR by due date and key.
std::vector<ParcelaAcordo> LeParcelasAcordo(db::Database& db, qint64 codAcordo);
int ContaParcelasAcordo(db::Database& db, qint64 codAcordo);
// Rows of the agreement in another status than 0.
int ContaParcelasAcordoMovimentadas(db::Database& db, qint64 codAcordo);
// Deletes the installment only while in status 0; false otherwise.
bool ApagaParcelaAguardando(db::Database& db, int cprIdent);
// A receivable of that value, folder and due date already exists.
bool ExisteReceitaRepetida(db::Database& db, Currency valor, const QString& pasta, const QDate& vencimento);

// The launch type's kind ("R"/"P"); empty when it does not exist.
std::optional<QString> TipoDoLancamento(db::Database& db, const QString& codigo);

// What the agreement takes from the client's tuition configuration.
struct ConfigCobrancaCliente {
    QString tipoLanFatAluno, tipoLanFatHono, tipoLanFatBolRec, tipoLanFatBolPag, tipoLanRepasse;
    QString banco;
    QString contaBancaria;
};
std::optional<ConfigCobrancaCliente> LeConfigCobrancaCliente(db::Database& db, const QString& cliente);

// The settings row's values the generation and the slips check.
struct ParametrosCobranca {
    QString banco;         // Banco
    QString lanIpi;        // LanIpi
    QString grupoRetencao; // grupo_retencao
};
ParametrosCobranca LeParametrosCobranca(db::Database& db);

struct ContaBancariaCobranca {
    QString codigo;
    QString numeroBanco;
    QString conta;
    QString contaDv;
};
std::optional<ContaBancariaCobranca> LeContaBancariaCobranca(db::Database& db, const QString& codigo);
// The banks list of the agreement panel: code and name.
std::vector<std::pair<QString, QString>> LeBancosCobranca(db::Database& db);

// The open receivables of the folder's agreement grouped by agreement,
// document, client and slip (the grouped slip issue).
struct GrupoBoleto {
    qint64 codAcordo = 0;
    QString numdoc;
    QString cliente;
    int codigoBoleto = 0;
    QDate vencimento;
    Currency valor;
    QList<int> cprs;
};
std::vector<GrupoBoleto> LeGruposBoleto(db::Database& db, const QString& pasta, qint64 codAcordo);
// The distinct slips (codigo_boleto > 0) of those agreements' rows.
QList<int> LeBoletosAcordos(db::Database& db, const QList<qint64>& acordos);

} // namespace lavrix::case_intake
