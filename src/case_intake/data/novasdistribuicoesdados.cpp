#include "case_intake/data/novasdistribuicoesdados.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"

namespace lavrix::case_intake {

namespace {

QString nd8(const char* t) { return QString::fromUtf8(t); }

QVariantList listaIds(const QList<int>& ids)
{
    QVariantList v;
    for (int id : ids) v << id;
    return v;
}

// The condition "id IN (…)" bound, and its parameters merged into extra.
QString condicaoIds(const QList<int>& ids, db::Params& params)
{
    const db::SqlCondition c = db::SqlCondition::in(nd8("id"), listaIds(ids));
    const db::Params p = c.params(nd8("ids"));
    for (auto it = p.begin(); it != p.end(); ++it) params.insert(it.key(), it.value());
    return c.text(nd8("ids"));
}

DistribuicaoVigilo distribuicaoDe(const db::Query& q)
{
    DistribuicaoVigilo d;
    d.id = q.toInt(nd8("id"));
    d.chave = q.text(nd8("chave"));
    d.nrProcesso = q.text(nd8("nr_processo"));
    d.idCliente = q.text(nd8("id_cliente"));
    d.idTermoPesquisa = q.text(nd8("id_termopesquisa"));
    d.dataDistribuicao = q.dateTime(nd8("data_distribuicao"));
    d.dataRecebimento = q.dateTime(nd8("data_recebimento"));
    d.termo = q.text(nd8("termo"));
    d.tribunal = q.text(nd8("tribunal"));
    d.vara = q.text(nd8("vara"));
    d.cidade = q.text(nd8("cidade"));
    d.uf = q.text(nd8("uf"));
    d.comarca = q.text(nd8("comarca"));
    d.tipoOcorrencia = q.text(nd8("tipo_ocorrencia"));
    if (!q.isNull(nd8("valor_ocorrencia"))) d.valor = Currency::fromVariant(q.value(nd8("valor_ocorrencia")));
    d.reu = q.text(nd8("reu"));
    d.advogadoAutor = q.text(nd8("advogado_autor"));
    d.polo = q.text(nd8("polo"));
    d.origem = q.text(nd8("origem"));
    d.outraParte = q.text(nd8("outra_parte"));
    d.advOutraParte = q.text(nd8("adv_outra_parte"));
    d.todasPartes = q.text(nd8("todaspartes"));
    d.outrasInformacoes = q.text(nd8("outrasinformacoes"));
    d.classificacaoNatureza = q.text(nd8("classificacao_natureza"));
    d.parte = q.text(nd8("parte"));
    d.importado = q.toInt(nd8("importado")) != 0;
    d.codigoComp = q.text(nd8("codigo_comp"));
    d.status = q.toInt(nd8("status"));
    return d;
}

std::vector<DistribuicaoVigilo> leDistribuicoes(db::Database& db, const QString& onde, const db::Params& p)
{
    std::vector<DistribuicaoVigilo> r;
    db::Query q = db.select(nd8("SELECT * FROM Rirod_Vigilo_Distribuicao WHERE ") + onde + nd8(" ORDER BY id"), p);
    while (q.next()) r.push_back(distribuicaoDe(q));
    return r;
}

std::vector<ItemLista> leLista(db::Database& db, const QString& sql)
{
    std::vector<ItemLista> r;
    db::Query q = db.select(sql);
    while (q.next()) r.push_back({q.value(0).toString(), q.value(1).toString()});
    return r;
}

} // namespace

void ExcluirDistribuicaoExiste(db::Database& db)
{
    db.exec(nd8("UPDATE Rirod_Vigilo_Distribuicao SET codigo_comp = 'IGNORADO' WHERE importado = 0 AND chave IN "
                "(SELECT D_NumPrc_Sonumeros FROM Rirod_Distribuicao WHERE D_NumPrc_Sonumeros IS NOT NULL)"));
    db.exec(nd8("UPDATE Rirod_Vigilo_Distribuicao SET codigo_comp = 'IGNORADO' WHERE importado = 0 AND chave IN "
                "(SELECT NumPrc1_Sonumeros FROM Rirod_Pastas WHERE NumPrc1_Sonumeros IS NOT NULL)"));
}

std::vector<DistribuicaoVigilo> LeDistribuicoesStatus(db::Database& db, int status)
{
    return leDistribuicoes(db, nd8("COALESCE(status, 0) = :s"), {{nd8("s"), status}});
}

std::vector<DistribuicaoVigilo> LeDistribuicoes(db::Database& db, const QList<int>& ids)
{
    db::Params p;
    const QString onde = condicaoIds(ids, p);
    return leDistribuicoes(db, onde, p);
}

int IgnoraDistribuicoes(db::Database& db, const QList<int>& ids, const QString& usuario)
{
    db::Params p{{nd8("d"), QDateTime::currentDateTime()}, {nd8("u"), usuario}};
    const QString onde = condicaoIds(ids, p);
    return db.exec(nd8("UPDATE Rirod_Vigilo_Distribuicao SET importado = 1, status = 2, data_importado = :d, usuario = :u "
                       "WHERE importado = 0 AND ") +
                       onde,
                   p);
}

int VoltaNovaDistribuicao(db::Database& db, const QString& chave)
{
    return db.exec(nd8("UPDATE Rirod_Vigilo_Distribuicao SET importado = 0, status = 0, codigo_comp = NULL, "
                       "data_importado = NULL WHERE chave = :c"),
                   {{nd8("c"), chave}});
}

int AssociaClienteDistribuicoes(db::Database& db, const QList<int>& ids, const QString& cliente, const QString& nome)
{
    db::Params p{{nd8("c"), cliente}, {nd8("n"), nome.left(50)}};
    const QString onde = condicaoIds(ids, p);
    return db.exec(nd8("UPDATE Rirod_Vigilo_Distribuicao SET id_cliente = :c, id_termopesquisa = :n WHERE ") + onde, p);
}

std::vector<ConsultaCapaProcesso> LeConsultasPendentes(db::Database& db)
{
    std::vector<ConsultaCapaProcesso> r;
    db::Query q = db.select(nd8("SELECT * FROM Rirod_CapaProcessoConsulta WHERE data_retorno IS NULL ORDER BY id"));
    while (q.next()) {
        ConsultaCapaProcesso c;
        c.id = q.toInt(nd8("id"));
        c.nrProcesso = q.text(nd8("nr_processo"));
        c.usuario = q.text(nd8("usuario"));
        c.usuarioWs = q.text(nd8("usuario_ws"));
        c.dataCadastro = q.dateTime(nd8("data_cadastro"));
        c.dataEnvio = q.dateTime(nd8("data_envio"));
        c.dataRetorno = q.dateTime(nd8("data_retorno"));
        c.msgRetorno = q.text(nd8("msgretorno"));
        r.push_back(c);
    }
    return r;
}

bool InsereConsultaCapa(db::Database& db, const QString& linha, const QString& usuario, const QString& usuarioWs,
                        const QString& mensagem)
{
    // An empty line is stored as an empty number (once), never as no number.
    const QString numero = linha.isNull() ? QString(QLatin1String("")) : linha;
    if (db.scalar(nd8("SELECT 1 FROM Rirod_CapaProcessoConsulta WHERE COALESCE(nr_processo, '') = :n"), {{nd8("n"), numero}})
            .isValid())
        return false;
    db.exec(nd8("INSERT INTO Rirod_CapaProcessoConsulta (nr_processo, usuario, usuario_ws, msgretorno) VALUES (:n, :u, :w, :m)"),
            {{nd8("n"), numero}, {nd8("u"), usuario}, {nd8("w"), usuarioWs}, {nd8("m"), mensagem}});
    return true;
}

void MarcaEnvioConsulta(db::Database& db, int id, const QDateTime& quando)
{
    db.exec(nd8("UPDATE Rirod_CapaProcessoConsulta SET data_envio = :d WHERE id = :i AND data_envio IS NULL"),
            {{nd8("d"), quando}, {nd8("i"), id}});
}

void GravaRetornoConsulta(db::Database& db, int id, const QString& mensagem)
{
    db.exec(nd8("UPDATE Rirod_CapaProcessoConsulta SET msgretorno = :m WHERE id = :i"), {{nd8("m"), mensagem.left(70)}, {nd8("i"), id}});
}

bool ExisteDistribuicaoChave(db::Database& db, const QString& digitos)
{
    return db.scalar(nd8("SELECT 1 FROM Rirod_Vigilo_Distribuicao WHERE chave = :c"), {{nd8("c"), digitos}}).isValid();
}

void AceitaConsultaCapa(db::Database& db, int id, const QString& digitos, const QDateTime& quando)
{
    db::Transaction t(db);
    db.exec(nd8("UPDATE Rirod_CapaProcessoConsulta SET data_envio = :e, data_retorno = :r, msgretorno = NULL WHERE id = :i"),
            {{nd8("e"), quando}, {nd8("r"), quando}, {nd8("i"), id}});
    db.exec(nd8("INSERT INTO Rirod_Vigilo_Distribuicao (chave, nr_processo, id_termopesquisa, importado, status) "
                "VALUES (:c, :n, :t, 0, 3)"),
            {{nd8("c"), digitos}, {nd8("n"), digitos}, {nd8("t"), nd8("ALVO_") + digitos}});
    t.commit();
}

void ExcluiConsultaCapa(db::Database& db, int id)
{
    db.exec(nd8("DELETE FROM Rirod_CapaProcessoConsulta WHERE id = :i"), {{nd8("i"), id}});
}

std::vector<ItemLista> LeFasesProjeto(db::Database& db)
{
    return leLista(db, nd8("SELECT Codigo, Descricao FROM Rirod_FaseP WHERE Codigo NOT LIKE '%.' ORDER BY Descricao"));
}

std::vector<ItemLista> LeTiposProjeto(db::Database& db)
{
    return leLista(db, nd8("SELECT Codigo, Descricao FROM Rirod_TipoP WHERE Codigo NOT LIKE '%.' ORDER BY Descricao"));
}

std::vector<ItemLista> LeRegrasVigilo(db::Database& db)
{
    return leLista(db, nd8("SELECT Codigo, nome_regra FROM Rirod_PluvoConfigRegra ORDER BY Codigo"));
}

} // namespace lavrix::case_intake
