/*
 * Copies sections and items between templates by composing the data layer's lookups, inserts and
 * renumberings. The whole-template copy calls the section copy for each section, and both section
 * and item copies first resolve the target section by title, then add items and renumber them.
 */
#include "documents/rules/clonagempecas.h"

#include "documents/data/estruturapecasdados.h"
#include "documents/data/pecasdados.h"

namespace lavrix::documents {

namespace {
// Provisional order that puts copies behind items numbered from 1: two copies into a section of
// three enter as 1000 and 1001 and end as 4 and 5.
constexpr int kOrdemClonados = 1000;
}

QString PerguntaClonaSecao(const QString& titulo)
{
    return QStringLiteral("Deseja clonar seção \"") + titulo + QStringLiteral("\"?");
}

QString PerguntaClonaItem(const QString& titulo)
{
    return QStringLiteral("Deseja clonar item de seção \"") + titulo + QStringLiteral("\"?");
}

int SecaoAlvoClone(db::Database& db, int idAlvo, const QString& titulo)
{
    const int existente = SecaoPorTitulo(db, idAlvo, titulo);
    if (existente > 0) return existente;
    db::Transaction t(db);
    const int ordem = RenumeraSecoes(db, idAlvo);
    const int id = InsereSecaoPeca(db, idAlvo, titulo, ordem);
    t.commit();
    return id;
}

void ClonaItensSecao(db::Database& db, int idSecaoOrigem, int idSecaoAlvo)
{
    int ordem = kOrdemClonados;
    for (int item : ItensDaSecao(db, idSecaoOrigem))
        if (ClonaItemPeca(db, item, idSecaoAlvo, ordem) > 0) ++ordem;
    RenumeraItens(db, idSecaoAlvo);
}

int ClonaSecaoParaPeca(db::Database& db, int idSecaoOrigem, const QString& titulo, int idAlvo)
{
    const int alvo = SecaoAlvoClone(db, idAlvo, titulo);
    // An empty source section still gives the target its section.
    if (!ItensDaSecao(db, idSecaoOrigem).isEmpty()) ClonaItensSecao(db, idSecaoOrigem, alvo);
    return alvo;
}

int ClonaItemParaPeca(db::Database& db, int idItem, const QString& tituloSecao, int idAlvo)
{
    const int alvo = SecaoAlvoClone(db, idAlvo, tituloSecao);
    const int novo = ClonaItemPeca(db, idItem, alvo, kOrdemClonados);
    RenumeraItens(db, alvo);
    return novo;
}

void ClonaPecaInteira(db::Database& db, int idOrigem, int idAlvo)
{
    // Source sections sharing a title end up merged, since the second finds the section the first
    // created.
    for (const SecaoPeca& s : SecoesDaPeca(db, idOrigem)) ClonaSecaoParaPeca(db, s.id, s.titulo, idAlvo);
}

} // namespace lavrix::documents
