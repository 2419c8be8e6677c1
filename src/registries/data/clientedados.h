#pragma once
// The statements of the client registry's window: its lookups (units,
// economic groups, lawyers, cost sectors), the search drop-downs and the
// settings of Rirod_Default_ it reads.
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QVariant>

class QObject;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::registries {

// The record's lookups, owned by the parent given and still closed.
struct ConsultasCliente {
    db::RecordSet* unidades = nullptr;
    db::RecordSet* grupos = nullptr;
    db::RecordSet* advogados = nullptr;
    db::RecordSet* setores = nullptr;
};
ConsultasCliente CriaConsultasCliente(QObject* pai);
// The business units by description (Codigo, Descricao), still closed: the
// unit list of the client and supplier records.
db::RecordSet* ConsultaUnidadesCadastro(QObject* pai);
// (Re)opens a lookup on the session's database.
void AbreConsultaCliente(db::RecordSet* rs);
// The cost sectors a client may take: groups (a code ending in ".") typed
// "G", the others "S"; only the active ones when the settings say so.
void AbreSetoresCliente(db::RecordSet* setores);

// The contacts of a client or supplier code (Rirod_Contato_Cli), by name;
// the statement takes the code as :cliente. Opening with an empty code lists
// nothing, so a contact typed with no record shown can be refused on save.
QString ComandoContatosCliFor();
void AbreContatosCliFor(db::RecordSet* contatos, const QString& codigo);

// One entry of a search drop-down: its key and its text.
struct ItemPesquisa {
    QVariant chave;
    QString texto;
};
enum class ListaPesquisaCliente { Unidades, Responsaveis, Classificacoes, GruposEconomicos, Empreendimentos, GruposFinanceiros };
QList<ItemPesquisa> ItensPesquisaCliente(db::Database& db, ListaPesquisaCliente lista);

// The settings the window reads when it is made.
struct AjustesTelaCliente {
    QString rateioPlural;   // empty: the default word
    QString rateioSingular; // empty: the default word
    bool exibePosFaturas = false;
    bool usaSetor = false;
};
AjustesTelaCliente LeAjustesTelaCliente(db::Database& db);
// Whether the bank account is shown by the settings (TransConta).
bool TransfereContaCliente(db::Database& db);
// Whether a save checks the billing address (ValEnderCobranca).
bool ValidaEnderecoCobrancaCliente(db::Database& db);
// The rule of the client code (CliCNPJ).
int RegraCodigoCliente(db::Database& db);
// Whether the code is a registered lawyer's.
bool EhAdvogadoCadastrado(db::Database& db, const QString& codigo);

} // namespace lavrix::registries
