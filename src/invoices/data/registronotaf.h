#pragma once
// The service invoice as a record set with its fixed statements and its
// derived fields, its items by invoice number, the current NFS-e lot of a
// note, and lists of invoices as bound conditions.
#include "invoices/rules/estadonfse.h"
#include "invoices/rules/valoresnotaf.h"
#include "platform/dataset/recordset.h"
#include "platform/db/sqlcondition.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace lavrix::invoices {

// The invoice of that number (an empty set for a number not stored, ready
// for append). Insert: every column but id_nf, motivo_cancelamento,
// ContadorEnviosNotazz and AtualizadoViaXML, with rps_Enviada and
// Erro_Conexao 0 and an empty UsaPRConta 0; the stored row comes back (the
// new id_nf). Update: those columns but Numero, by Numero. Delete: by Numero.
// Derived fields: Valor_liq, Valor_TI, Valor_Apagar, Status_ext,
// calc_status, Nome_Resp_Fin, StatusNotazzDesc, AmbienteNotazzDesc,
// ErroEnvioNotazzDesc. perfil: the installation's profile (status captions).
std::unique_ptr<db::RecordSet> AbreNotaF(const db::Database& db, const QString& numero, const QString& perfil);
// The same statements and derived fields on a record set whose query the
// caller chose (the register's search); it is not opened.
void ConfiguraRegistroNotaF(db::RecordSet& registro, const QString& perfil);

// The value columns of an invoice row, each read by `valor` (the current
// or the stored value of a record, a query's column).
TotaisNotaF LeTotaisNotaF(const std::function<QVariant(const QString& coluna)>& valor);

// The items of an invoice, editable, written to Rirod_NotaFDet, into a
// record set the caller keeps (a grid stays bound to it).
void AbreItensNotaF(db::RecordSet& rs, const db::Database& db, const QString& numero);

// A list of invoices on a column holding their numbers (Numero, numero_nota,
// codigo_nfse ...), every number bound.
db::SqlCondition CondicaoNotas(const QString& coluna, const QStringList& numeros);
// A list of receivables on a column holding their ids (Cpr_ident), every id bound.
db::SqlCondition CondicaoCPRs(const QString& coluna, const QList<qint64>& ids);

// The note's current lot: the newest of its lot rows not marked with error;
// nullopt when it has none.
std::optional<LoteAtual> LoteAtualDaNota(db::Database& db, const QString& numero);

// The note's transmission state, read from the database.
EstadoNfse EstadoDaNotaGravada(db::Database& db, const QString& numero);

} // namespace lavrix::invoices
