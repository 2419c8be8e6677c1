#pragma once
// The statements of the imports: the expense an import stores (its number
// from the insert), the lists of one batch mark for the import screens, the
// handheld screen's lists and the default cost sector.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace lavrix::timesheets {

// One row of Rirod_Debite as the transfer import writes it.
struct DebiteImportado {
    int numero = 0;
    QString advogado;
    QString cliente;
    QString tipoDeb;
    QString setor;
    QString usuario;
    QString pasta;
    QString unidade;
    QString prConta;
    QString fatura;
    QString obs;
    QString hist;
    QDateTime data;
    Currency valorAdv;
    Currency valorT;
    Currency quantidade;
    int status = 0;
    int mov = 0;
    QString tipo = QStringLiteral("D");
    Currency valorUnitarioAdv;
    Currency valorUnitarioCliente;
    QString debPago = QStringLiteral("N");
};

// Inserts the expense and answers the number the insert gave it.
int InsereDebiteImportado(db::Database& db, const DebiteImportado& d);
// Inserts the expenses as InsereDebiteImportado each, in the caller's
// transaction, and answers their numbers in the same order (one prepared
// statement on SQLite, a few statements for the whole list on PostgreSQL).
QList<int> InsereDebitesEmLote(db::Database& db, const QList<DebiteImportado>& debites);

// A row of an import screen's grid, time sheet or expense.
struct LinhaImportada {
    int numero = 0;
    QString cliente;
    QString nomeCliente;
    QString prConta;
    QString advogado;
    QString nomeAdvogado;
    QDateTime data;
    QString tempo;             // time sheets
    QString tempoSimplificado; // time sheets
    QString tipo;
    QString descricaoTipo;     // the service type's description (time sheets)
    Currency valorT;
    QString fatura;
    QString setor;
    QString usuario;
    QString unidade;
};
enum class TabelaImportada { Fichas, Debites };
// The rows of the mark with status 0, by number.
std::vector<LinhaImportada> ListaImportadas(db::Database& db, TabelaImportada tabela, const QString& marca);
// Deletes one expense with its audit row, in one transaction; false when
// it was gone. (Time sheets go through the save service's deletion.)
bool ApagaDebiteImportado(db::Database& db, int numero, const QString& usuario);

// Centro of the settings: the default cost sector.
QString SetorPadrao(db::Database& db);

// The handheld import's lists: lawyers by name, sectors, service types by
// description.
struct OpcaoCodigo {
    QString codigo;
    QString descricao;
};
enum class ListaImportacao { Advogados, Setores, TiposServico };
std::vector<OpcaoCodigo> OpcoesImportacao(db::Database& db, ListaImportacao lista);

} // namespace lavrix::timesheets
