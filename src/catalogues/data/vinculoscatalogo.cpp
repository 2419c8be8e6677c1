/*
 * Maps each kind of link to its table and key column, and deletes chosen links through that map.
 */
#include "catalogues/data/vinculoscatalogo.h"

#include "platform/db/sqlcondition.h"

namespace lavrix::catalogues {

namespace {

struct DefinicaoTabelaVinculo {
    TabelaVinculo tabela;
    const char* nome;
    const char* chave;
};

// Each TabelaVinculo value needs a row here; names are plain constants because they are joined
// into the SQL text.
constexpr DefinicaoTabelaVinculo kTabelasVinculo[] = {
    {TabelaVinculo::MovimentacaoDecisao, "Rirod_Mov_Decisao", "id_mov_decisao"},
    {TabelaVinculo::MovimentacaoSetor, "Rirod_Mov_Setor", "id_mov_setor"},
    {TabelaVinculo::TribunalTipoVara, "Rirod_Tribunais_TipoVara", "Id"},
    {TabelaVinculo::TribunalUF, "Rirod_Tribunais_UF", "Id"},
    {TabelaVinculo::TribunalSetor, "Rirod_Tribunais_Setor", "Id"},
};

const DefinicaoTabelaVinculo& definicaoVinculo(TabelaVinculo t)
{
    for (const DefinicaoTabelaVinculo& d : kTabelasVinculo)
        if (d.tabela == t) return d;
    // Reached only by a value without a row above; the five enumerators all have one.
    return kTabelasVinculo[0];
}

} // namespace

QString ChaveVinculo(TabelaVinculo t) { return QString::fromLatin1(definicaoVinculo(t).chave); }

void ApagaVinculos(db::Database& db, TabelaVinculo t, const QVariantList& chaves)
{
    // With no keys chosen there is nothing to delete, so no statement is built or run.
    if (chaves.isEmpty()) return;
    const DefinicaoTabelaVinculo& d = definicaoVinculo(t);
    // The condition supplies both the text and its parameters, so the two must go to exec
    // together.
    const db::SqlCondition c = db::SqlCondition::in(QString::fromLatin1(d.chave), chaves);
    db.exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(d.nome) + QStringLiteral(" WHERE ") + c.text(), c.params());
}

} // namespace lavrix::catalogues
