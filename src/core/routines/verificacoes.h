#pragma once
// Record checks and small helpers that screens call around saving and
// showing records: the posting-date lock, the client-account check, an
// existence test, the shared confirmations, the accounting accounts of the
// taxes, the display format of money fields, the field kind of a query text,
// the unit chosen for prints, a file's size and the required-code check.
#include "platform/dataset/recordset.h"
#include "platform/db/database.h"
#include "platform/ui/prompt.h"

#include <QDate>
#include <QString>
#include <stdexcept>

class QObject;

namespace lavrix::core {

// False when the posting date lies after the lock date (or there is no lock
// date); otherwise tells "Data do Lançamento: … é menor ou igual a Data
// Bloqueio: …" and answers true.
bool DataBloqueada(const QDate& lancamento, const QDate& bloqueio);

// True when no account is given; otherwise true only when the client's
// account exists in Rirod_ProjetoConta and is active ("S"; empty counts as
// "N").
bool ContaProjetoAtiva(db::Database& db, const QString& cliente, const QString& conta);
bool ContaProjetoAtiva(const QString& cliente, const QString& conta);

// Whether the table has a row whose column equals the value (bound). The
// table and column names come from the calling code and must be plain
// identifiers: std::invalid_argument otherwise.
bool ExisteRegistroTabela(db::Database& db, const QString& tabela, const QString& coluna, const QVariant& valor);
bool ExisteRegistroTabela(const QString& tabela, const QString& coluna, const QVariant& valor);

// Yes/No question of the shared routines ("** ATENÇÃO **", warning icon);
// true for Yes.
bool Confirma(const QString& mensagem);
// A question with the caller's title and button texts: Yes for the first
// button, No for the second, Cancel when the box was closed.
ui::Answer PerguntaPersonalizada(const QString& mensagem, const QString& titulo, const QString& textoSim,
                                 const QString& textoNao);

// The credit and debit accounting accounts of the taxes, from the settings
// row's MAQ_ columns. Income tax takes the public-body pair (MAQ_C_IR_P,
// MAQ_D_IR_P) when orgaoPublico is set (callers pass the client's flag).
struct ContaImposto {
    QString credito;
    QString debito;
};
struct ContasImpostos {
    ContaImposto ir, csll, cofins, pis, iss, inss;
};
ContasImpostos ContasContabeisImpostos(bool orgaoPublico);

// Every amount and real field of the record sets owned by the form shows
// "###,###,##0.00" (after the currency symbol and a blank, when one is
// given); fields with tag 50 keep their own format.
void FormataCamposValor(QObject* form, const QString& simbolo = {});
// The same for a data module's record sets, without the tag 50 exception.
void FormataCamposValorDM(QObject* dataModule, const QString& simbolo = {});

// A query text that is not one SELECT statement.
class ConsultaRecusada : public std::runtime_error {
public:
    ConsultaRecusada();
};
// The kind of the last field of a query text, for the workflow condition
// builder: "consultaTexto" (text), "consultaInteiro" (integer, boolean,
// real, amount), "data" (date, date-time), empty otherwise. The text must be
// one SELECT (or WITH) statement: a ";" outside literals and comments, other
// than one at the very end, refuses it (ConsultaRecusada). It runs wrapped
// as "SELECT * FROM (…) q WHERE 1 = 0" in a read-only transaction that is
// rolled back, so no row is read and nothing can be written.
QString TipoConsultaSQL(db::Database& db, const QString& sql);
QString TipoConsultaSQL(const QString& sql);

// The business-unit picker of the billing screens: unidadeEscolhida() runs
// it modally and answers the code of the unit chosen (null when none is
// chosen or the window is closed). Installed as a service by that subsystem.
class SelecaoUnidade {
public:
    virtual ~SelecaoUnidade() = default;
    virtual QVariant unidadeEscolhida() const = 0;
};
// Asks the user for a business unit through the picker; empty when none is
// chosen (or the picker's subsystem is absent).
QString EscolheUnidade();
// The unit a report's footer shows, when UtilizaRodapeUnidade asks for one
// and none is set yet: the picker when the listed rows carry several units,
// else the current row's unit. False (with the message) when none is chosen.
bool ConfereUnidadeRodapeLista(QString& unidadeRodape, bool variasUnidades, const QString& unidadeAtual);

// The size in bytes of a file opened for reading; -1 when it cannot be
// opened.
qint64 TamanhoArquivoBytes(const QString& caminho);

// False when the record set is closed; true when the field is filled or the
// record set is not inserting; otherwise tells "Atenção! O código de
// '<titulo>' é obrigatório, verifique." and answers false.
bool VerificaCodigoObrigatorio(const QString& campo, const QString& tituloTela, const db::RecordSet& ds);

} // namespace lavrix::core
