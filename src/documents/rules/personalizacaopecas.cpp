/*
 * Edits a user's own item list for one template, kept in the database under the user and template
 * of DonoPersonalizacao. Items enter through insereSeAusente, which keeps duplicates out, and the
 * operations that add or remove single items renumber afterwards in the same transaction, so that
 * no gap or provisional position is left behind.
 */
#include "documents/rules/personalizacaopecas.h"

#include "documents/data/estruturapecasdados.h"
#include "documents/data/pecasdados.h"

namespace lavrix::documents {

namespace {

// Positions given to items added in bulk: after those already present, in
// their standard order (the renumbering closes the gap).
constexpr int kOrdemAposPresentes = 100000;

// Gives 0 both for a row that cannot be added (no item, or no section id) and for one already
// present, so callers count or renumber only on a result above 0.
int insereSeAusente(db::Database& db, const DonoPersonalizacao& d, const LinhaEstrutura& l, int ordem)
{
    if (!l.item() || l.peId <= 0) return 0;
    if (PersonalizadaTemItem(db, d.usuario, d.peca, l.peId, l.ppId)) return 0;
    return InserePersonalizada(db, d.usuario, d.peca, l.peId, l.ppId, ordem);
}

} // namespace

QString PerguntaItensSecaoPers(const QString& titulo)
{
    return QStringLiteral("Esta opção adicionará na Estrutura Personalizada os itens da seção ") + titulo +
           QStringLiteral(" , deseja continuar?");
}

int UtilizaItemPersonalizado(db::Database& db, const DonoPersonalizacao& d, const LinhaEstrutura& linha)
{
    db::Transaction t(db);
    const int id = insereSeAusente(db, d, linha, linha.ordemItem.toInt());
    if (id > 0) RenumeraPersonalizada(db, d.usuario, d.peca);
    t.commit();
    return id;
}

int UtilizaItensPersonalizados(db::Database& db, const DonoPersonalizacao& d, const QList<LinhaEstrutura>& linhas, int secao)
{
    db::Transaction t(db);
    int n = 0;
    for (const LinhaEstrutura& l : linhas) {
        if (secao > 0 && l.peId != secao) continue;
        // The offset puts an item of standard order 3 at 100003, behind those already there;
        // renumbering then brings it down to the next free position.
        if (insereSeAusente(db, d, l, kOrdemAposPresentes + l.ordemItem.toInt()) > 0) ++n;
    }
    RenumeraPersonalizada(db, d.usuario, d.peca);
    t.commit();
    return n;
}

void PersonalizadaPadrao(db::Database& db, const DonoPersonalizacao& d, const QString& pasta)
{
    db::Transaction t(db);
    // Emptied first, so leftovers of the user's own choice neither remain nor block the standard
    // items as duplicates.
    ApagaTodasPersonalizadas(db, d.usuario, d.peca);
    for (const LinhaEstrutura& l : EstruturaPadrao(db, d.peca, pasta, false)) insereSeAusente(db, d, l, l.ordemItem.toInt());
    RenumeraPersonalizada(db, d.usuario, d.peca);
    t.commit();
}

void RetiraItemPersonalizado(db::Database& db, const DonoPersonalizacao& d, int idPersonalizada)
{
    if (idPersonalizada <= 0) return;
    db::Transaction t(db);
    ApagaPersonalizada(db, d.usuario, idPersonalizada);
    RenumeraPersonalizada(db, d.usuario, d.peca);
    t.commit();
}

void LimpaPersonalizada(db::Database& db, const DonoPersonalizacao& d)
{
    // No renumbering follows, because no row is left to number.
    ApagaTodasPersonalizadas(db, d.usuario, d.peca);
}

void MoveItemPersonalizado(db::Database& db, const DonoPersonalizacao& d, int idPersonalizada, int passo)
{
    if (idPersonalizada <= 0) return;
    MovePersonalizada(db, d.usuario, d.peca, idPersonalizada, passo);
}

} // namespace lavrix::documents
