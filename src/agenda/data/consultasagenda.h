#pragma once
// The agenda screen's reads: its drop-down lists, the folder and lawyer
// facts its rules ask, and the record sets of its history and copy lists.
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

class QObject;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::agenda {

struct ItemLista {
    QString chave, texto;
};

// The leaf units, by description.
QList<ItemLista> ListaUnidades(db::Database& db);
// The financial groups, by name.
QList<ItemLista> ListaGruposFinanceiros(db::Database& db);
// The lawyer groups, by description.
QList<ItemLista> ListaGruposAdvogado(db::Database& db);
// The client statuses (Rirod_TipoDema), by code.
QList<ItemLista> ListaStatusCliente(db::Database& db);
// The folder workflow statuses the user may use: granted to the login or
// without any permission row.
QList<ItemLista> ListaStatusWorkflow(db::Database& db, const QString& usuario);

// Where a folder sits; nullopt when there is no such folder.
struct LocalPasta {
    QString setor, unidade, uf, comarca;
};
std::optional<LocalPasta> LocalDaPasta(db::Database& db, const QString& pasta);
// Whether the folder is marked strategic (PrcEstrategico 1).
bool PastaEstrategica(db::Database& db, const QString& pasta);

// A lawyer's cost sector, unit and the sector's new deadline rule; nullopt
// when there is no such lawyer.
struct LotacaoAdvogado {
    QString setor, unidade;
    bool novaRegraPrazos = false;
};
std::optional<LotacaoAdvogado> LotacaoDoAdvogado(db::Database& db, const QString& codigo);
QString GrupoDoAdvogado(db::Database& db, const QString& codigo);
// The lawyer's name; null when there is none.
QVariant NomeDoAdvogado(db::Database& db, const QString& codigo);

// The movement code's AptoProtocolo; null when there is no such code.
QVariant AptoProtocoloDoCodMov(db::Database& db, const QString& codMov);
// A folder movement's description; null when there is none.
QVariant DescricaoDaMovimentacao(db::Database& db, int ident);
bool MovimentacaoExiste(db::Database& db, int ident);

bool PrazoExiste(db::Database& db, int ident);
// A service order's execution status and the invoice that paid it.
struct ExecucaoPrazo {
    QString statusExecucao, fatura;
};
std::optional<ExecucaoPrazo> ExecucaoDoPrazo(db::Database& db, int ident);
// The web form of the entry's movement code, the lawyer's name and the
// closing date; nullopt when the entry or its code is missing.
struct FormularioPrazo {
    QString formulario, advogado;
    QDateTime fechamento;
};
std::optional<FormularioPrazo> FormularioDoPrazo(db::Database& db, int ident);
// A copy row of the entry for the lawyer.
void InsereCopiaPrazo(db::Database& db, int ident, const QString& advogado);
QString ObsDoPrazo(db::Database& db, int ident);
// Whether the folder opens after a compliance (the firm's default row).
bool AbrePastaAoCumprir(db::Database& db);

// The deadlines without a folder or of the folders the condition on the
// folder alias SP keeps (the record security of the search).
db::SqlCondition PrazosDasPastasVisiveis(const db::SqlCondition& visiveis);

// The read-only history lists of an entry, newest first, with the
// parameter :Ident: its history lines and its correspondent history.
db::RecordSet* NovoHistoricoPrazo(QObject* dono);
db::RecordSet* NovoHistoricoProvidencia(QObject* dono);
// The copy rows of an entry (parameter :Ident), by the lawyer's name.
QString SqlCopiasPrazo();

} // namespace lavrix::agenda
