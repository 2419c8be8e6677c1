#pragma once
// The lists of the financial picker: entry types, cost sectors and bank or
// cash accounts, built as one bound query from the picker's mode, the
// user's search texts, the switches of the call and the logged user's
// context.
#include "platform/db/database.h"

#include <QString>
#include <QStringList>

namespace lavrix::ui_common {

// Modes of the picker: the registry a list comes from.
enum class ModoEntrFin { TipoLancamento = 1, Setor = 2, Banco = 3, BancoMoeda = 4, BancoPagFor = 5 };

// "Bancos ": whose accounts are listed.
enum class BancosEntrFin { DaEmpresa = 0, OutraEmpresa = 1, Todos = 2 };

// The switches a call of the picker sets (the caller may set TipoLancamento
// or BancosPermitidos just before it); all off again when the call ends.
struct ChavesEntrFin {
    bool ApenasAtivos = false;
    bool ExcluiSetoresFixos = false;
    int UnidadeSetor = 0;         // a business unit's PU_ID; 0: none
    QString TipoLancamento;       // an entry-type kind; empty: any
    QString BancosPermitidos;     // "'001','002'": accounts of the billing central
};

struct PedidoListaFin {
    ModoEntrFin modo = ModoEntrFin::TipoLancamento;
    bool temCodigoExato = false;  // a validator's exact code
    QString codigoExato;
    QString moeda;                // mode 4
    QString codigo;               // "Código": the code begins with it
    QString descricao;            // "Descrição que contenha "
    BancosEntrFin bancos = BancosEntrFin::DaEmpresa;
    bool apenasContasAtivas = false; // "Pesquisar apenas contas ativas" shown and ticked
    bool ordemDescricao = false;
    ChavesEntrFin chaves;
};

// What the list reads of the logged user and the installation.
struct ContextoListaFin {
    QString instalacao;
    bool centralFaturamentoAberta = false;
    // The accounts the billing central allows (DefineBancosPermitidosCentral).
    QStringList bancosCentral;
    bool restringeUnidadeBanco = false; // parameter RestringeUsuarioUnidadeBanco
    bool todasUnidades = false;
    QString unidadeUsuario;
};
// The context of the running program (session, parameter, open windows).
ContextoListaFin contextoListaFinanceira();

// The account codes the billing central allows the bank picker while it is
// open, where the installation restricts it (a call's own BancosPermitidos
// comes first); empty: no restriction.
void DefineBancosPermitidosCentral(const QStringList& codigos);

struct ListaFin {
    QString sql;
    db::Params params;
};
// Columns: Codigo, Descricao, Tipo (and Ativo in mode 1).
ListaFin MontaListaFinanceira(const PedidoListaFin& pedido, const ContextoListaFin& contexto);

// The unit itself when it has sector links, else 0 (a unit without links
// lists every sector).
int UnidadeComSetores(db::Database& db, int unidade);

// The account codes of a list of quoted codes ("'001', '002'").
QStringList CodigosPermitidos(const QString& lista);

} // namespace lavrix::ui_common
