#pragma once
// The small reads of the time-sheet screen: the settings row's time-sheet
// switches, the lawyer's sector and unit, service types, folder and
// movement values, the pick lists and the forced entry's audit look-up.
#include "timesheets/rules/novaficha.h"

#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QPair>

namespace lavrix::timesheets {

struct ConfiguracaoFicha {
    bool fichaSimplificada = false; // FichaTempoSimplificada
    bool mostraValor = false;       // Mostra_valor_FT
    bool budgetHoras = false;       // Budget_Horas
    bool segAlta = false;           // Seg_Alta
    bool usaPastaConfidencial = false;
    QString lanVenda, lanVendaExt, lanGVenda;
};

ConfiguracaoFicha LeConfiguracaoFicha(db::Database& db);
AdvogadoFicha LeAdvogadoFicha(db::Database& db, const QString& codigo);
// The only service type marked padrao; empty when none or several are.
QString TipoServicoPadrao(db::Database& db);
bool TipoServicoBloqueado(db::Database& db, const QString& tipo);
// The service type of the movement's code; empty when none.
QString TipoServicoDoMovimento(db::Database& db, int mov);
QString DescricaoPasta(db::Database& db, const QString& pasta);
bool ExistemUnidades(db::Database& db);

using ListaCodigos = QList<QPair<QString, QString>>; // code, name
ListaCodigos ListaAdvogados(db::Database& db, bool somenteAtivos);
ListaCodigos ListaTiposServico(db::Database& db);
// Leaf sectors (codes not ending in "."), by description or by code.
ListaCodigos ListaSetores(db::Database& db, bool porDescricao);
ListaCodigos ListaUnidades(db::Database& db);

// Whether an audit row of a time-sheet insertion by the user (or by the
// web portal's user of the lawyer) exists since the moment given; the file
// and operation compared without regard to case.
bool FichaInseridaDesde(db::Database& db, const QString& usuario, const QString& advogado, const QDateTime& desde);

} // namespace lavrix::timesheets
