#include "folders/data/processospasta.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::folders::dados {

using ::lavrix::text::s;
using ::lavrix::text::texto;

QString listaInstanciasProcesso() { return s("SELECT Codigo, Descicao, nivel FROM Rirod_Instancia ORDER BY Descicao"); }

QString listaTribunaisProcesso()
{
    return s("SELECT Codigo, Descricao, Instancia, Comarca, UF, Limite, Tipo, T_Setor, SiglaPluvo, Juiz "
             "FROM Rirod_Tribunais WHERE Codigo NOT LIKE '%.' ORDER BY Descricao");
}

QString listaVarasProcesso() { return s("SELECT Codigo, Descricao, Tipo, Vara, Inativo FROM rirod_varas ORDER BY Descricao"); }

QString listaTiposVaraProcesso() { return s("SELECT Codigo, Descricao, Inativo FROM rirod_tipovara ORDER BY Descricao"); }

QString listaCapitaisProcesso() { return s("SELECT Cidade, UF, id FROM Rirod_Capitais ORDER BY Cidade"); }

QString listaCodigosMovProcesso()
{
    return s("SELECT Codigo, Descricao FROM Rirod_CodMov WHERE Codigo NOT LIKE '%.' ORDER BY Descricao");
}

QString distribuicoesDaPasta()
{
    return s("SELECT * FROM Rirod_Distribuicao WHERE Codigo_Comp = :pasta ORDER BY D_Atual DESC, D_Codigo DESC");
}

namespace {
QStringList colunaProcessosPasta(db::Database& db, const QString& sql, const db::Params& params)
{
    QStringList r;
    db::Query q = db.select(sql, params);
    while (q.next()) r << q.value(0).toString();
    return r;
}
} // namespace

QStringList ufsDasComarcas(db::Database& db)
{
    return colunaProcessosPasta(db, s("SELECT DISTINCT UF FROM Rirod_Capitais WHERE UF IS NOT NULL AND UF <> '' ORDER BY UF"), {});
}

QStringList ufsDoTribunal(db::Database& db, const QString& tribunal)
{
    return colunaProcessosPasta(db,
                                s("SELECT DISTINCT C.UF FROM Rirod_Capitais C JOIN Rirod_Tribunais_UF U ON U.UF = C.UF "
                                  "WHERE U.Cod_Tribunal = :t"),
                                {{s("t"), tribunal}});
}

std::optional<TribunalProcesso> tribunalProcesso(db::Database& db, const QString& tribunal)
{
    db::Query q = db.select(s("SELECT Comarca, UF, Instancia FROM Rirod_Tribunais WHERE Codigo = :t"), {{s("t"), tribunal}});
    if (!q.next()) return std::nullopt;
    return TribunalProcesso{texto(q.value(0)), texto(q.value(1)), texto(q.value(2))};
}

std::optional<QString> cidadeDaCapital(db::Database& db, int id)
{
    const QVariant cidade = db.scalar(s("SELECT Cidade FROM Rirod_Capitais WHERE id = :i"), {{s("i"), id}});
    if (!cidade.isValid() || cidade.isNull()) return std::nullopt;
    return cidade.toString();
}

QString descricaoVara(db::Database& db, const QVariant& vara)
{
    return db.scalar(s("SELECT Descricao FROM rirod_varas WHERE Codigo = :v"), {{s("v"), vara}}).toString();
}

int quantidadeDistribuicoes(db::Database& db, const QString& pasta)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_Distribuicao WHERE Codigo_Comp = :p"), {{s("p"), pasta}}).toInt();
}

int quantidadeOutrasAtuais(db::Database& db, const QString& pasta, const QVariant& dCodigo)
{
    return db
        .scalar(s("SELECT COUNT(*) FROM Rirod_Distribuicao WHERE Codigo_Comp = :p AND D_Atual = 1 AND D_Codigo <> :d"),
                {{s("p"), pasta}, {s("d"), dCodigo}})
        .toInt();
}

std::optional<ChaveAnteriorProcesso> chaveAnteriorProcesso(db::Database& db, const QString& numero,
                                                           const QString& instancia, const QString& sigla)
{
    db::Query h = db.select(s("SELECT siglaPluvo, chave FROM Rirod_PluvoProcessoChave WHERE nr_processo = :n AND instancia = :i "
                              "AND siglaPluvo = :s ORDER BY codigo DESC LIMIT 1"),
                            {{s("n"), numero}, {s("i"), instancia}, {s("s"), sigla}});
    if (!h.next()) return std::nullopt;
    return ChaveAnteriorProcesso{h.value(0), h.value(1)};
}

void gravaMudancaChaveProcesso(db::Database& db, const MudancaChaveProcesso& m)
{
    db::Transaction tr(db);
    db.exec(s("INSERT INTO Rirod_PluvoProcessoChave (chave, nr_processo, codigo_comp, instancia, siglaPluvo) "
              "VALUES (:c, :n, :p, :i, :s)"),
            {{s("c"), m.chave}, {s("n"), m.numero}, {s("p"), m.pasta}, {s("i"), m.instancia}, {s("s"), m.sigla}});
    if (!m.achouHistorico)
        db.exec(s("UPDATE Rirod_Distribuicao SET PluvoDataUlt = NULL, ChavePluvoRobot = NULL") +
                    (m.mudouTribunal ? s(", SiglaPluvoRobot = NULL") : QString()) + s(" WHERE D_Codigo = :d"),
                {{s("d"), m.codigo}});
    tr.commit();
}

std::optional<QString> enderecoInternetTribunal(db::Database& db, const QString& tribunal)
{
    const QVariant v = db.scalar(QStringLiteral("SELECT endereco_internet FROM Rirod_Tribunais WHERE Codigo = :t "
                                                "AND endereco_internet IS NOT NULL"),
                                 {{QStringLiteral("t"), tribunal}});
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toString();
}

std::optional<ConfiguracaoRoboPasta> configuracaoRoboPasta(db::Database& db)
{
    db::Query q = db.select(s("SELECT diretorio_Pluvo, usu_kurier_andamento, sen_kurier_andamento FROM Rirod_PluvoConfig"));
    if (!q.next()) return std::nullopt;
    ConfiguracaoRoboPasta c;
    c.diretorio = q.text(s("diretorio_Pluvo")).trimmed();
    c.credenciaisKurier = !q.text(s("usu_kurier_andamento")).trimmed().isEmpty() &&
                          !q.text(s("sen_kurier_andamento")).trimmed().isEmpty();
    return c;
}

int membrosVigiloDoNumero(db::Database& db, const QString& digitos)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_PluvoConfigRegraProcessos WHERE nr_processo = :n"), {{s("n"), digitos}})
        .toInt();
}

int movimentosDaPasta(db::Database& db, const QString& pasta)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_ProcMov WHERE Codigo_Comp = :p"), {{s("p"), pasta}}).toInt();
}

ErroRoboInstancia erroRoboInstancia(db::Database& db, qlonglong dCodigo)
{
    db::Query q = db.select(s("SELECT PluvoErro, PluvoMsg FROM Rirod_Distribuicao WHERE D_Codigo = :d"), {{s("d"), dCodigo}});
    if (!q.next()) return {};
    return {q.toInt(s("PluvoErro")) != 0, q.text(s("PluvoMsg"))};
}

} // namespace lavrix::folders::dados
