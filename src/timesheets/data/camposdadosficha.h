#pragma once
// The reads of the data tab's field rules: what the client, the folder and
// the account bring to an entry, and the rows of the lawyer, sector and
// service-type lists with the flags their filters test.
#include "core/routines/contasidentificadoras.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::timesheets {

struct ClienteCamposFicha {
    bool existe = false;
    bool exterior = false;  // Ing
    int idioma = 0;         // 0 English, 1 Spanish (of a client abroad)
    int idiomaFatura = 0;   // the invoice language: 1 English, 2 Spanish
    QString setor;
    QString shortCode;
};
ClienteCamposFicha LeClienteCamposFicha(db::Database& db, const QString& cliente);
// The client of a short code; empty when none.
QString ClientePorShortCode(db::Database& db, const QString& shortCode);

struct PastaCamposFicha {
    QString cliente;
    QString descricao;
    QString setor;
    QString conta;    // PRConta
    QString processo; // the last filled lawsuit number
    QString vara;     // the last filled court division's description (its code when undescribed)
};
std::optional<PastaCamposFicha> LePastaCamposFicha(db::Database& db, const QString& pasta);

// The active clients that have the account; the cost sector of the client's account.
using core::ClientesDaConta;
using core::SetorDaContaCliente;

// A row of the lawyer, sector or service-type list.
struct ItemListaFicha {
    QString codigo;
    QString nome;
    bool ativo = true;
    bool correspondente = false;
};
QList<ItemListaFicha> ItensAdvogados(db::Database& db);
// Leaf sectors, by description or by code.
QList<ItemListaFicha> ItensSetores(db::Database& db, bool porDescricao);
QList<ItemListaFicha> ItensTiposServico(db::Database& db);
// The service types linked to the code of the folder's movement.
QStringList TiposServicoDaMovimentacao(db::Database& db, const QString& pasta, int mov);
// Whether the service type is active; nullopt when it does not exist.
std::optional<bool> TipoServicoAtivo(db::Database& db, const QString& tipo);
struct ConfiguracaoCamposFicha {
    bool somenteSetoresAtivos = false; // SetorCustoInativo is 1
    bool clienteSetor = false;         // cliente_setor
    bool apenasContasAtivas = false;   // ApenasContasAtivas
};
ConfiguracaoCamposFicha LeConfiguracaoCamposFicha(db::Database& db);

} // namespace lavrix::timesheets
