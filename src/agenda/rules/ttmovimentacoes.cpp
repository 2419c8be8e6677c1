/*
 * Looks up a folder, builds the drop-down lists of a movement form, checks the entered values and
 * hands them to the folder movement writer. setCodigo_Comp comes first, because the movement list
 * can filter by the sector it finds and the instance list by the folder code. GetList refills one
 * key list per kind; GetKeyCombo and SetKeyCombo then translate between positions and those keys.
 * CodMov and Decisao need their values before the decision list is asked for. Salvar does not run
 * Validar itself.
 */
#include "agenda/rules/ttmovimentacoes.h"

#include "agenda/rules/ajusteagenda.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "folders/movements/inseremovimentacao.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <QLocale>

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;

// Texts are stored as texts, an empty one as '' (not NULL).
QVariant texto(const QString& v) { return v.isNull() ? QVariant(QStringLiteral("")) : QVariant(v); }

} // namespace

TTMovimentacoes::TTMovimentacoes(db::Database db) : m_db(std::move(db)) {}

void TTMovimentacoes::setCodigo_Comp(const QString& pasta)
{
    // The code is kept even when it is blank or matches no folder, since Validar tests it and
    // Salvar writes it. The folder data and Id_Pasta are reset before the lookup so that an early
    // return leaves nothing of the previous folder.
    m_codigoComp = pasta;
    m_pasta = DadosPasta();
    Id_Pasta = 0;
    if (pasta.trimmed().isEmpty()) return;
    // The client is an inner join, so a folder whose client row is missing counts as not found.
    // Lawyer and sector are left joins and may come back empty.
    db::Query q = m_db.select(s("SELECT P.id_pasta, P.Setor, S.Descricao AS desc_setor, C.Nome AS nome_cliente, P.TipoP, "
                                "A.Nome AS nome_advogado, P.Moeda FROM Rirod_Pastas P "
                                "INNER JOIN Rirod_CliFor C ON C.Codigo = P.Cliente "
                                "LEFT JOIN Rirod_Advogado A ON A.Codigo = P.Advogado "
                                "LEFT JOIN Rirod_Setor S ON S.Codigo = P.Setor WHERE P.Codigo_Comp = :p"),
                              {{s("p"), pasta}});
    if (!q.next()) return;
    m_pasta.idPasta = q.value(s("id_pasta")).toInt();
    m_pasta.setor = q.value(s("Setor")).toString();
    m_pasta.descSetor = q.value(s("desc_setor")).toString();
    m_pasta.cliente = q.value(s("nome_cliente")).toString();
    m_pasta.tipoP = q.value(s("TipoP")).toString();
    m_pasta.advogado = q.value(s("nome_advogado")).toString();
    m_pasta.moeda = q.value(s("Moeda")).toString();
    Id_Pasta = m_pasta.idPasta;
}

void TTMovimentacoes::setValorTexto(const QString& texto)
{
    bool ok = false;
    QString t = texto.trimmed();
    // The Brazilian reading goes first, so "1.500" is 1500 and "1.234,56" is 1234.56. A text it
    // rejects, such as "12.5", gets a second try with a decimal point and gives 12.5.
    double v = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(t, &ok);
    if (!ok) v = t.toDouble(&ok);
    Valor = ok && v > 0 ? v : 0;
}

TTMovimentacoes::Lista TTMovimentacoes::GetList(int tipo)
{
    Lista lista;
    // The kind is also the index into the five key lists, so a value outside 0 to 4 must stop
    // here.
    if (tipo < 0 || tipo > 4) return lista;
    QString sql;
    db::Params p;
    switch (tipo) {
    case Movimentacoes:
        // With the parameter on, a movement linked to sectors is offered just for those sectors,
        // and one without links for any folder. Linked to 01 and 02, it shows for a folder of
        // sector 02 but not of 03. DISTINCT guards against repeats from the join.
        if (core::datamGer().LeParametroLogico(s("VinculoMovimentacaoSetor"))) {
            sql = s("SELECT DISTINCT C.Codigo AS chave, C.Descricao AS texto FROM Rirod_CodMov C "
                    "LEFT JOIN Rirod_Mov_Setor S ON S.cod_movimentacao = C.Codigo "
                    "WHERE C.Codigo NOT LIKE '%.' AND C.Status = 'Ativo' "
                    "AND (S.cod_setor = :setor OR NOT EXISTS (SELECT 1 FROM Rirod_Mov_Setor X WHERE X.cod_movimentacao = C.Codigo)) "
                    "ORDER BY C.Descricao");
            p.insert(s("setor"), m_pasta.setor);
        } else {
            sql = s("SELECT Codigo AS chave, Descricao AS texto FROM Rirod_CodMov WHERE Codigo NOT LIKE '%.' AND Status = 'Ativo' "
                    "ORDER BY Descricao");
        }
        break;
    case Advogados: {
        // The two rules differ on a missing status: the first takes it as not blocked, while the
        // second requires exactly 'Ativo'.
        sql = TemAjusteAgenda(core::datamGer().instalacao(), DiferencaAgenda::MovimentacaoAdvogadoNaoBloqueado)
                  ? s("SELECT Codigo AS chave, Nome AS texto FROM Rirod_Advogado WHERE COALESCE(Correspondente, 0) = 0 "
                      "AND COALESCE(Status, '') <> 'Bloqueado' AND VisualizarAdvPasta = 1 ORDER BY Nome")
                  : s("SELECT Codigo AS chave, Nome AS texto FROM Rirod_Advogado WHERE VisualizarAdvPasta = 1 AND Status = 'Ativo' "
                      "ORDER BY Nome");
        break;
    }
    case Decisoes:
        p.insert(s("c"), CodMov);
        // Decisions linked to the movement replace the general list; a movement without links gets
        // the general one.
        sql = m_db.scalar(s("SELECT COUNT(*) FROM Rirod_Mov_Decisao WHERE cod_movimentacao = :c"), p).toInt() > 0
                  ? s("SELECT M.cod_decisao AS chave, D.Descricao AS texto FROM Rirod_Mov_Decisao M "
                      "LEFT JOIN Rirod_Decisoes D ON D.Codigo = M.cod_decisao WHERE M.cod_movimentacao = :c ORDER BY D.Descricao")
                  : s("SELECT Codigo AS chave, Descricao AS texto FROM Rirod_Decisoes WHERE Codigo NOT LIKE '%.' ORDER BY Descricao");
        // The general list has no :c placeholder, so the value bound for the count is dropped
        // before the query runs.
        if (!sql.contains(s(":c"))) p.clear();
        break;
    case Instancias:
        sql = s("SELECT D.D_Codigo AS chave, I.Descicao AS texto, D.D_Comarca AS comarca, D.D_Atual AS atual "
                "FROM Rirod_Distribuicao D INNER JOIN Rirod_Instancia I ON I.Codigo = D.D_Codigo_Inst "
                "WHERE D.Codigo_Comp = :p ORDER BY D.D_Atual DESC");
        p.insert(s("p"), m_codigoComp);
        break;
    case Indices:
        sql = s("SELECT Simbolo AS chave, Simbolo AS texto FROM Rirod_Moeda ORDER BY Codigo");
        break;
    }
    // Keys and items are filled in the same loop, so position n means the same row in both. Old
    // keys must go first or the positions would shift.
    QStringList& chaves = m_chaves[std::size_t(tipo)];
    chaves.clear();
    db::Query q = m_db.select(sql, p);
    while (q.next()) {
        QString item = q.value(s("texto")).toString();
        if (tipo == Instancias) {
            item += s(" - ") + q.value(s("comarca")).toString();
            // The key of this row is not appended yet, so the size is the row's own index: 0 for
            // the first row.
            if (q.value(s("atual")).toInt() != 0) lista.selecao = chaves.size();
        }
        lista.itens << item;
        chaves << q.value(s("chave")).toString();
    }
    // This searches the keys just loaded, so it has to follow the loop. A decision that is not
    // among them gives -1.
    if (tipo == Decisoes) lista.selecao = SetKeyCombo(Decisao, Decisoes);
    return lista;
}

QString TTMovimentacoes::GetKeyCombo(int posicao, int tipo) const
{
    if (tipo < 0 || tipo > 4) return {};
    const QStringList& chaves = m_chaves[std::size_t(tipo)];
    // A drop-down without a choice passes -1 and gets an empty key.
    if (posicao < 0 || posicao >= chaves.size()) return {};
    return chaves.at(posicao);
}

int TTMovimentacoes::SetKeyCombo(const QString& chave, int tipo) const
{
    if (tipo < 0 || tipo > 4) return -1;
    return int(m_chaves[std::size_t(tipo)].indexOf(chave));
}

bool TTMovimentacoes::Validar(QString& mensagem) const
{
    mensagem.clear();
    if (m_codigoComp.trimmed().isEmpty()) mensagem += s(" Código da pasta inválido !\n");
    if (CodMov.trimmed().isEmpty()) mensagem += s(" Movimentação inválida !\n");
    // The faults accumulate, so one call reports them together. An invalid Data is caught before
    // it is formatted as text.
    if (!Data.isValid() || !core::DataValida(Data.toString(s("dd/MM/yyyy")), false, true))
        mensagem += s(" Data Movimentação inválida !\n");
    return mensagem.trimmed().isEmpty();
}

bool TTMovimentacoes::Salvar()
{
    // Empty texts go in as '' through texto, while a Codigo_hist_Pluvo of zero or less goes in as
    // a typed NULL. The returned Ident replaces that of any earlier call, and zero or less means
    // nothing was stored.
    m_ident = folders::InsereMovimentacao(
        m_db, QVariantMap{{s("Codigo_Comp"), m_codigoComp},
                          {s("id_pasta"), Id_Pasta},
                          {s("Data"), Data},
                          {s("Advogado"), texto(Advogado)},
                          {s("CodMov"), texto(CodMov)},
                          {s("Valor"), Valor},
                          {s("Documento"), texto(Documento)},
                          {s("MCliente"), MCliente ? 1 : 0},
                          {s("Descricao"), texto(Descricao)},
                          {s("Descisao"), texto(Decisao)},
                          {s("Tribunal"), texto(Tribunal)},
                          {s("Obs_expl"), texto(Obs_expl)},
                          {s("moeda_correcao"), texto(Moeda_correcao)},
                          {s("codigo_hist_Pluvo"), Codigo_hist_Pluvo > 0 ? QVariant(Codigo_hist_Pluvo)
                                                                         : QVariant(QMetaType::fromType<int>())},
                          {s("prazo_origem"), Prazo_origem},
                          {s("M_Distribuicao"), M_Distribuicao}});
    return m_ident > 0;
}

} // namespace lavrix::agenda
