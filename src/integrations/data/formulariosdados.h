#pragma once
// The statements over the definitions of the dynamic web forms: the record
// sets the page, field and template dialogs edit, their lists, and the
// checks the dialogs and the designer ask before saving or deleting.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::integrations {

// One page (Rirod_Forms_Formulario_Pagina) by id; -1 gives an empty set for
// a new page. The id comes from the insert.
void preparaPagina(db::RecordSet& rs, const db::Database& db, int paginaId);
// The templates that can decide a page (the four single-choice types), by id.
void preparaModelosMestre(db::RecordSet& rs, const db::Database& db);
// The form's other pages ordered before `ordemLimite`, by order.
void preparaPaginasAnteriores(db::RecordSet& rs, const db::Database& db, const QString& formularioId, int paginaId,
                              int ordemLimite);
// The form's pages, by order.
void preparaPaginasFormulario(db::RecordSet& rs, const db::Database& db, const QString& formularioId);
// One field (Rirod_Forms_Formulario_Campo) by id; -1: empty for a new one.
void preparaCampo(db::RecordSet& rs, const db::Database& db, int campoId);
// Every template, by id.
void preparaTodosModelos(db::RecordSet& rs, const db::Database& db);

// The template registry's search: each filled text adds one condition,
// bound: the id, the description and the type by their beginning, the name
// equal.
struct PesquisaModelos {
    QString id;
    QString nome;
    QString descricao;
    QString tipo;
};
void preparaModelos(db::RecordSet& rs, const db::Database& db, const PesquisaModelos& filtro);
// The items of a template, by item id.
void preparaItensModelo(db::RecordSet& rs, const db::Database& db, const QString& campoId);

// The next order of a form's pages and fields: the largest plus one, or 1.
int proximaOrdemPagina(db::Database& db, const QString& formularioId);
int proximaOrdemCampo(db::Database& db, const QString& formularioId);
// Another page of the form (not paginaId) with the same non-empty master
// template and master value.
bool mestreRepetido(db::Database& db, const QString& formularioId, int paginaId, const QString& campoMestre,
                    const QString& valorMestre);
// Another field of the form on the page (not campoFormId) using the template.
bool modeloRepetidoNaPagina(db::Database& db, const QString& formularioId, int paginaId, const QString& modeloId,
                            int campoFormId);
// Some field of some form uses the template (an empty id never is).
bool modeloEmUso(db::Database& db, const QString& modeloId);

// Why a form cannot be deleted: it has pages or fields (the references
// refuse it too), or a movement code names it; empty when it can.
QString recusaApagarFormulario(db::Database& db, const QString& formularioId);
// Deletes the form when nothing refuses it, the check and the delete in one
// transaction; answers the refusal (nothing deleted) or empty.
QString apagaFormulario(db::Database& db, const QString& formularioId);

} // namespace lavrix::integrations
