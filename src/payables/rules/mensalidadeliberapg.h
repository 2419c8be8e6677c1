#pragma once
// The tuition-collection extras of a settlement (UtilizaImportacaoWendal):
// the interest of an agreement split between the firm's fee and the part
// passed on to the client, with its payable; and the payables of the taxes
// withheld on a tuition invoice once it is settled. The decisions and texts
// only; the reads and writes are payables/data/mensalidadeliberapgdados.h.
#include "payables/rules/liberapg.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::payables {

// The entry types of a client's tuition-collection configuration
// (Rirod_ConfigWendal).
struct ConfigMensalidade {
    QString jurosPagar;   // tipo_lan_juros_pagar: the payable of the passed-on interest
    QString jurosRepasse; // tipo_lan_juros_repasse: the interest row of the passed-on part
    QString jurosHono;    // tipo_lan_juros_hono: the interest row of the fee part
    QString fatAluno;     // tipo_lan_fat_aluno: tuition invoices
    QString irrf, cofins, csll, pis, iss, inss;
};

// The record's folder and withheld taxes.
struct ImpostosMensalidade {
    QString pasta; // Codigo_Comp
    Currency irrf, cofins, csll, pis, iss, inss;
};

// The extras apply to a receivable with a folder under the parameter.
bool MensalidadeLiberapg(bool utilizaImportacao, const CPRLiberapg& r, const QString& pasta);

// The interest split: fee = interest x p / 100, passed on = the rest, two
// decimals; p 0 passes everything on. No agreement (nullopt) or a negative
// p: no split (the extras are off for the settlement).
struct DivisaoJurosAcordo {
    Currency honorarios;
    Currency repasse;
};
std::optional<DivisaoJurosAcordo> DivideJurosAcordo(Currency juros, const std::optional<Currency>& percentual);

// The refusals, checked before anything is written.
QString MensagemJurosPagarExistente(const QString& tipolan, const QString& numdoc);
QString MensagemTiposJurosIguais(const QString& repasse, const QString& hono);

// The payable of a passed-on interest or of a tax: the settled record's
// document, client, sector, folder, unit, currency, account and contract;
// "P", dates today, status 2, Valor_Or = Valor.
db::Params CPRMensalidade(const CPRLiberapg& r, const QString& pasta, Currency valor, const QString& tipolan,
                          const QString& obs, const QDateTime& agora);
QString ObsRepasseJuros(const QString& pasta);

// The tax payables of a settled tuition invoice, in the order IRRF,
// COFINS, CSLL, PIS, ISS, INSS: each above 0 with a configured type.
struct ImpostoMensalidade {
    QString nome;
    Currency valor;
    QString tipolan;
};
QList<ImpostoMensalidade> ImpostosALancar(const ConfigMensalidade& c, const ImpostosMensalidade& i);
QString ObsImpostoMensalidade(const QString& nome, const QString& pasta);
// "Tipo Imposto : IRRF |  Valor : 15,00".
QString LinhaResumoImposto(const ImpostoMensalidade& i);
QString ResumoImpostos(const QStringList& linhas);
// A tax payable that could not be written.
QString MensagemFalhaImposto(const QString& nome);

} // namespace lavrix::payables
