#pragma once
// The statements of the web-form designer: the form list and its search,
// the tree of a form's pages and fields, moving, renumbering and deleting
// them, the status change, and what the preview reads.
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::integrations {

// The designer's search: identifier, description and group by their
// beginning, the version equal; each filled text one bound condition.
struct PesquisaFormularios {
    QString id;
    QString descricao;
    QString versao;
    QString grupo;
};
// The form list (Rirod_Forms_Formulario by id) with the status name.
void preparaFormularios(db::RecordSet& rs, const db::Database& db, const PesquisaFormularios& filtro);

// Tree keys: a page "P<id>", a field "P<page>C<id>" (under its page), so
// that no two rows share a key whatever the ids.
QString chavePaginaArvore(int paginaId);
QString chaveCampoArvore(int paginaId, int campoId);
// The tree of the form: page rows (id 0) and their field rows, ordered by
// page order and field order; key `chave`, parent `pai`.
void preparaEstrutura(db::RecordSet& rs, const db::Database& db, const QString& formularioId);

// Some page of the form has this page as its predecessor.
bool paginaEhAnterior(db::Database& db, const QString& formularioId, int paginaId);
bool paginaTemCampos(db::Database& db, int paginaId);
// The template is the master of a page whose predecessor is this page.
bool campoEhMestre(db::Database& db, const QString& formularioId, int paginaId, const QString& modeloId);
// Pages or fields of the form exist.
bool formularioTemPartes(db::Database& db, const QString& formularioId);

enum class SentidoMovimento { Subir, Descer };
// Exchanges the field's order with its neighbour on the same page (the next
// smaller or larger order), then renumbers; one transaction.
void moveCampo(db::Database& db, const QString& formularioId, int campoId, SentidoMovimento sentido);
// The same for a page among the form's pages.
void movePagina(db::Database& db, const QString& formularioId, int paginaId, SentidoMovimento sentido);
// The form's fields (by page order, field order) or pages (by order)
// numbered 1, 2, 3 …; one transaction each; an empty id does nothing.
void ReordenaCampos(db::Database& db, const QString& formularioId);
void ReordenaPaginas(db::Database& db, const QString& formularioId);
// Deletes the field or page and renumbers, in one transaction.
void apagaCampoFormulario(db::Database& db, const QString& formularioId, int campoId);
void apagaPaginaFormulario(db::Database& db, const QString& formularioId, int paginaId);

void mudaStatusFormulario(db::Database& db, const QString& formularioId, int status);

// What the preview shows: the form's pages that have fields, each field
// with its template, by page order and field order.
struct LinhaPrevia {
    int paginaId = 0;
    QString paginaNome;
    QString campoMestre;
    QString valorMestre;
    QVariant paginaFinal;     // null when not set
    QVariant paginaAnterior;  // null when none
    QString modeloId;
    QString nome;
    QString descricao;
    bool obrigatorio = false;
    QString tipo;
};
struct ItemPrevia {
    QString modeloId;
    int ordem = 0;
    QString descricao;
    QString valor;
    bool padrao = false;
};
struct DadosPrevia {
    QString descricaoFormulario;
    QList<LinhaPrevia> linhas;
    QList<ItemPrevia> itens;  // every template the form uses, by template and order
};
DadosPrevia lePrevia(db::Database& db, const QString& formularioId);

} // namespace lavrix::integrations
