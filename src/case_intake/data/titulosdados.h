#pragma once
// The statements of the collection titles: a folder's titles with their
// addresses, the filing decision of a title spread to its debtor's other
// titles, the export's company and provider lists, its three selections,
// its control number and the lowering of the exported titles' flags.
#include "case_intake/record/titulocobranca.h"
#include "platform/db/database.h"

#include <QList>
#include <optional>
#include <vector>

namespace lavrix::case_intake {

// The titles of a folder, by bill number.
std::vector<TituloCobranca> LeTitulosPasta(db::Database& db, const QString& pasta);
std::optional<UnidadeConsumidora> LeUnidadeConsumidora(db::Database& db, int codigoUC);
std::optional<EnderecoEntrega> LeEnderecoEntrega(db::Database& db, int codigoEndereco);

// The filing decision of a title: `ajuizamento` empty keeps the stored one;
// `situacao` empty stores null. The title is marked for export and the
// decision and the mark go to every title of the same folder and debtor,
// in one transaction. False when the title is no longer there.
bool GravaDecisaoTitulo(db::Database& db, qint64 codigo, const QString& ajuizamento, const QString& situacao);

// The export's lists, by name.
std::vector<EmpresaTitulo> LeEmpresasTitulo(db::Database& db);
std::vector<PrestadorServico> LePrestadoresServico(db::Database& db);

// The pending titles of the provider whose folder belongs to the client of
// that name (folders with other party, type of action and court division),
// by folder then bill number.
std::vector<TituloExportacao> LeTitulosExportacao(db::Database& db, const QString& cliente, int prestador);
// Every movement of a folder, newest first.
std::vector<MovimentoExportacao> LeMovimentosExportacao(db::Database& db, const QString& pasta);
// The pending titles imported as not filed, of the same client and provider.
std::vector<TituloAdministrativo> LeTitulosAdministrativos(db::Database& db, const QString& cliente, int prestador);

// The company's next control number, stored at once (1 for a company
// without a row, which stores nothing). Call inside the export's transaction.
int TomaControleRetorno(db::Database& db, const QString& sigla);
// Lowers the export flag of the titles of those keys.
void BaixaTitulosExportados(db::Database& db, const QList<qint64>& codigos);

} // namespace lavrix::case_intake
