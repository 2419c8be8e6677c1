#pragma once
// Every statement of the legal-document templates: the template search and
// record with its unit and sector lists, the sections and items with their
// further objects, the structure rows, the renumbering that keeps the orders
// 1..n, the document rules of items and the folder variables. Multi-step
// writes run in one transaction; new ids come from the insert.
#include "documents/record/pecas.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QHash>
#include <optional>

namespace lavrix::documents {

// The folder view whose columns are the variables.
inline const QString VisaoVariaveisPecas = QStringLiteral("VW_Rirod_Pastas_Comp_Pecas");

// Templates.
QList<TipoPeca> PesquisaPecas(db::Database& db, const FiltroPecas& filtro);
std::optional<TipoPeca> LeTipoPeca(db::Database& db, int id);
// Inserts (id 0) or updates the four columns; returns the id.
int GravaTipoPeca(db::Database& db, const TipoPeca& peca);
// Deletes the template row (the database refuses one with sections or list rows).
void ApagaTipoPeca(db::Database& db, int id);
bool TemSecoes(db::Database& db, int idPeca);
// The template's list codes, in row order.
QStringList UnidadesDaPeca(db::Database& db, int idPeca);
QStringList SetoresDaPeca(db::Database& db, int idPeca);
// Replaces both lists (all rows deleted, one inserted per code in order).
void SubstituiListasPeca(db::Database& db, int idPeca, const QStringList& unidades, const QStringList& setores);

// The registries the screen offers: the units ordered by code; the active
// cost sectors that are not groups (no final "."), ordered by code.
QList<CodigoLista> ListaUnidadesPecas(db::Database& db);
QList<CodigoLista> ListaSetoresPecas(db::Database& db);
bool SetorExistePecas(db::Database& db, const QString& codigo);

// Sections.
int InsereSecaoPeca(db::Database& db, int idPeca, const QString& titulo, int ordem);
void AtualizaSecaoPeca(db::Database& db, int idSecao, const QString& titulo);
void ApagaSecaoPeca(db::Database& db, int idSecao);
QString TituloSecaoPeca(db::Database& db, int idSecao);

// Items.
std::optional<ItemPeca> LeItemPeca(db::Database& db, int id);
// Inserts (id 0, the new id returned) or updates the item.
int GravaItemPeca(db::Database& db, const ItemPeca& item);
// Deletes the item, clears its documents and renumbers its section.
void ApagaItemPeca(db::Database& db, int idItem);
QList<ObjetoItem> ObjetosDoItem(db::Database& db, int idItem);
void AdicionaObjetoItem(db::Database& db, int idItem, const QString& objeto);
// Every row of the item with that object.
void RetiraObjetoItem(db::Database& db, int idItem, const QString& objeto);
// The case objects that are not groups, by description.
QList<ObjetoCaso> ObjetosCasoPecas(db::Database& db);

// The structure rows of a template: every section (also of template 0) and
// its items; with `todos` every item, else only the standard items that fit
// the folder's sector and objects (pasta may be empty).
QList<LinhaEstrutura> EstruturaPadrao(db::Database& db, int idPeca, const QString& pasta, bool todos);
// The user's personalised rows with a row per section holding one.
QList<LinhaEstrutura> EstruturaPersonalizada(db::Database& db, const QString& usuario, int idPeca);

// Renumbering: writes 1..n in the current order and returns n + 1.
int RenumeraSecoes(db::Database& db, int idPeca);
int RenumeraItens(db::Database& db, int idSecao);
// 1..n within each section of the user's personalised structure.
void RenumeraPersonalizada(db::Database& db, const QString& usuario, int idPeca);
// "Subir" (passo -1) and "Descer" (+1): swaps with the neighbour, then renumbers.
void MoveSecaoPeca(db::Database& db, int idPeca, int idSecao, int passo);
void MoveItemPeca(db::Database& db, int idSecao, int idItem, int passo);

bool SecaoSemItens(db::Database& db, int idSecao);
bool TemItemPadrao(db::Database& db, int idPeca);

// One document per item: the item keeps its first document (lowest link);
// each further one goes to a new item of the section titled with its name
// (orders from 1000, the caller renumbers). Returns the new item ids.
QList<int> SeparaDocumentosItem(db::Database& db, int idSecao, int idItem);
// After an item was deleted: each of its documents linked nowhere else is
// deleted; the others lose only the item's link.
void ApagaDocumentosItem(db::Database& db, int idItem);
// The lowest-link document of an owner of the store, 0 when none.
int DocumentoDoDono(db::Database& db, const QString& tabela, int codigo);

// The stored document of an owner by its lowest link ("Peticoes" and the
// template id, "Petitems" and the item id), or nullopt.
std::optional<DocumentoPeca> DocumentoPecaDoDono(db::Database& db, const QString& tabela, int codigo);

// The folder's corrected amounts the folder view leaves to the program,
// corrected as the case-folder prints correct them (the folders' object
// value library): each amount from its own date by its index (a movement's
// or object's own, else the folder's) up to `ate`, or with
// CorrecaoAutomatica to the index's last value. nullopt where the plain
// amount is missing: no claim or probable value, no movement with a value,
// no object (the GADJ total: no GADJ movement with a value).
struct ValoresCorrigidosPeca {
    std::optional<Currency> causa;           // ValorCausa from Dt_RefValor
    std::optional<Currency> provavel;        // ValorPCausa from Dt_CalcPrevisto
    std::optional<Currency> causaPrincipal;  // the corrected claim; 0 for an attached folder
    std::optional<Currency> objetos;         // the objects' ValorObj (a percentage object's by its links)
    std::optional<Currency> provavelObjetos; // the objects' ValorPObj
    std::optional<Currency> totalMovimento;  // the movements' values
    std::optional<Currency> totalGarantias;  // the GADJ movements' values
};
ValoresCorrigidosPeca ValoresCorrigidosDaPasta(db::Database& db, const QString& pasta, const QDate& ate);

// The folder's row of the folder view as the variables take it: each column
// (by its name in lower case) and its value as text in the Brazilian forms
// (dates dd/mm/yyyy, numbers with a decimal comma, empty for null), the
// corrected columns from ValoresCorrigidosDaPasta to today; nullopt when
// the folder has no row.
std::optional<QHash<QString, QString>> LinhaVisaoPecas(db::Database& db, const QString& pasta);

// The folder of a document owner: "Pastas" the code itself, "Agenda" the
// entry's folder (by Ident), else empty.
QString PastaDoDono(db::Database& db, const QString& tabela, const QString& codigo);

// The columns of the folder view as the database describes them, by name.
QList<VariavelPeca> VariaveisPecas(db::Database& db);

} // namespace lavrix::documents
