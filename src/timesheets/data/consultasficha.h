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
    QDate dtFecha;  // Dt_Fecha: the operational closing date
    QDate dtBloqFt; // dt_bloq_ft: the time-sheet block date
    bool usaFranquiaPeriodo = false; // UsaFranquiaPeriodo: franchise hours per period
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
// The lawyers the user's profile rule on lawyers allows.
ListaCodigos ListaAdvogadosPerfil(db::Database& db, bool somenteAtivos);
// The active units the user's profile allows.
ListaCodigos ListaUnidadesAtivasPerfil(db::Database& db);
bool ClienteExiste(db::Database& db, const QString& codigo);
// The name beside a code of the list mode: "Cliente" (client name), "Tipo"
// (service type), "Setor" (sector) or "Unidade" (unit); empty when unknown.
QString NomeCodigoFicha(db::Database& db, const QString& campo, const QString& codigo);
// The names of the client's contacts (the requesters), by name; with
// somenteAtivos only those whose Status is 0.
QStringList ContatosCliente(db::Database& db, const QString& cliente, bool somenteAtivos);

// Whether an audit row of a time-sheet insertion by the user (or by the
// web portal's user of the lawyer) exists since the moment given; the file
// and operation compared without regard to case.
bool FichaInseridaDesde(db::Database& db, const QString& usuario, const QString& advogado, const QDateTime& desde);

} // namespace lavrix::timesheets
