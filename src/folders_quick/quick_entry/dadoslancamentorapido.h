#pragma once
// The quick folder entry's statements: its lists, the logged user's lawyer,
// the folder it loads and the client's requirements from the cached list.
#include "folders_quick/quick_entry/regraslancamentorapido.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <optional>

namespace lavrix::folders_quick::lancamento {

// One row of a list: its key, its caption and what its narrowing reads.
struct ItemLista {
    QString codigo;
    QString texto;
    QString setor;    // cost sector (process types, movement codes)
    QString extra;    // movement codes: the default service type
    bool ativo = true; // accounts ("Ativo" not "N"), requesters (Status 0), service types
    bool mostraCli = false;
};
using Lista = QList<ItemLista>;

Lista Empreendimentos(db::Database& db);
// Active clients and partners with a name (Razao, else Nome).
Lista ClientesAtivos(db::Database& db);
Lista ContasCliente(db::Database& db, const QString& cliente);
Lista UnidadesAtivas(db::Database& db);
// Every process type with a sector link (codes not ending in ".").
Lista TiposProcesso(db::Database& db);
// The rites linked to the sector; every rite when none is (or no sector).
Lista Ritos(db::Database& db, const QString& setor);
// Active leaf movement codes; with the sector links on, the codes linked
// to that sector or to none.
Lista CodigosMovimentacao(db::Database& db, bool vinculoSetor, const QString& setor);
// The decisions linked to the movement code, or every decision.
Lista Decisoes(db::Database& db, const QString& codMov);
// The service types linked to the movement code (empty when none are).
Lista TiposServicoMovimentacao(db::Database& db, const QString& codMov);
Lista TiposServico(db::Database& db);
Lista Solicitantes(db::Database& db, const QString& cliente);
Lista Advogados(db::Database& db);

// The lawyer of the logged-in user (through Rirod_Sistema.CPFCGC).
struct AdvogadoUsuario {
    QString codigo;
    QString unidade;
    QString setor;
    QString grupo;
};
std::optional<AdvogadoUsuario> LeAdvogadoUsuario(db::Database& db, const QString& usuario);

// The folder a save adds movements to.
struct PastaLancamento {
    QString codigo;
    QString cliente;
    QString contrato;
    QString conta;
    QString setor;
    QString unidade;
    QString status;
    QString descricao;
    QString outraParte;
    QString advOutraParte;
    QString tipoP;
    QString rito;
};
std::optional<PastaLancamento> LePastaLancamento(db::Database& db, const QString& codigo);

// The client's requirements from the data module's cached client list;
// nullopt when the client is not in it.
std::optional<ClienteLancamento> ClienteDoCache(const QString& cliente);

} // namespace lavrix::folders_quick::lancamento
